/*
 * Answers lookups over the graph by scanning its lists in file order, so the first match wins.
 * Returned pointers refer into the container's own vectors and last only while those stay
 * unchanged.
 */
#include "game/chat/DialogueContainer.h"

#include <charconv>

namespace game {

std::optional<std::string> DialogueContainer::property(std::string_view name) const {
    for (const auto& p : ExposedProperties)
        if (p.PropertyName == name) return p.PropertyValue;
    return std::nullopt;
}

std::optional<int> DialogueContainer::intProperty(std::string_view name) const {
    auto text = property(name);
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    auto [at, ec] = std::from_chars(text->data(), end, value);
    // Requires the whole text to be used: "12" gives 12, while "12a" stops early and " 12" or an
    // out-of-range number fails.
    if (ec != std::errc() || at != end) return std::nullopt;
    return value;
}

const game::DialogueNodeData* DialogueContainer::node(std::string_view guid) const {
    for (const auto& n : DialogueNodeData)
        if (n.NodeGUID == guid) return &n;
    return nullptr;
}

std::vector<const NodeLinkData*> DialogueContainer::linksFrom(std::string_view guid, std::size_t max) const {
    std::vector<const NodeLinkData*> out;
    // Starts at 1 to pass over the start link.
    for (std::size_t i = 1; i < NodeLinks.size() && out.size() < max; ++i)
        if (NodeLinks[i].BaseNodeGUID == guid) out.push_back(&NodeLinks[i]);
    return out;
}

}  // namespace game
