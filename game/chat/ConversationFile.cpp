/*
 * Maps the JSON of one conversation onto DialogueContainer and decides whether the result can be
 * opened. parseConversation and loadConversation share one reader, so text in memory and a file on
 * disk follow the same field rules. Reading settles only the shape of the data;
 * conversationOpenError looks at how the parts refer to each other and is a separate call that the
 * loader does not make.
 */
#include "game/chat/ConversationFile.h"

#include "engine/data/ContentFile.h"

namespace game {

namespace {

using eng::FieldReader;

constexpr float kEditorRange = 1e6f;  // editor positions are finite and on the canvas

void readPosition(FieldReader& r, eng::Vec2& out) {
    FieldReader p = r.child("Position");
    p.onlyKeys({"x", "y"});
    p.number("x", out.x, -kEditorRange, kEditorRange);
    p.number("y", out.y, -kEditorRange, kEditorRange);
}

// Only the target is required. A link without a base or reply text still reads, which is what lets
// the start link leave them out.
void readLink(FieldReader& r, NodeLinkData& l) {
    r.onlyKeys({"BaseNodeGUID", "PortName", "TargetNodeGUID"});
    r.need("TargetNodeGUID");
    r.text("BaseNodeGUID", l.BaseNodeGUID);
    r.text("PortName", l.PortName);
    r.text("TargetNodeGUID", l.TargetNodeGUID, false);
}

void readNode(FieldReader& r, DialogueNodeData& n) {
    r.onlyKeys({"NodeGUID", "DialogueText", "winLoose", "Position"});
    r.need("NodeGUID");
    r.need("DialogueText");
    r.text("NodeGUID", n.NodeGUID, false);
    r.text("DialogueText", n.DialogueText);
    // Read and stored only; the win or loss of a line is taken from its text.
    r.text("winLoose", n.winLoose);
    readPosition(r, n.Position);
}

void readProperty(FieldReader& r, ExposedProperty& p) {
    r.onlyKeys({"PropertyName", "PropertyValue"});
    r.need("PropertyName");
    r.need("PropertyValue");
    r.text("PropertyName", p.PropertyName, false);
    r.text("PropertyValue", p.PropertyValue);
}

void readComment(FieldReader& r, CommentBlockData& c) {
    r.onlyKeys({"ChildNodes", "Position", "Title"});
    r.textList("ChildNodes", c.ChildNodes);
    r.text("Title", c.Title);
    readPosition(r, c.Position);
}

void readConversation(FieldReader& top, DialogueContainer& c) {
    // CommentBlockData is an accepted key but is missing from the required ones below, so a
    // conversation without editor comments still loads.
    top.onlyKeys({"NodeLinks", "DialogueNodeData", "ExposedProperties", "CommentBlockData"});
    for (auto key : {"NodeLinks", "DialogueNodeData", "ExposedProperties"}) top.need(key);
    c.NodeLinks = eng::readObjects<NodeLinkData>(top, "NodeLinks", readLink);
    c.DialogueNodeData = eng::readObjects<DialogueNodeData>(top, "DialogueNodeData", readNode);
    c.ExposedProperties = eng::readObjects<ExposedProperty>(top, "ExposedProperties", readProperty);
    c.CommentBlockData = eng::readObjects<CommentBlockData>(top, "CommentBlockData", readComment);
}

// The conversation read from `file`, which it remembers for its messages.
auto readerFor(const std::string& file) {
    // The path is captured by reference, so the returned reader must not outlive the string passed
    // in. Both callers use it within the same expression.
    return [&file](FieldReader& top, DialogueContainer& c) {
        readConversation(top, c);
        // Later checks begin their messages with this path, since they receive only the container.
        c.file = file;
    };
}

}  // namespace

std::optional<DialogueContainer> parseConversation(std::string_view text, const std::string& file,
                                                   std::string& error) {
    return eng::parseContent<DialogueContainer>(text, file, error, readerFor(file));
}

std::optional<DialogueContainer> loadConversation(const std::string& path, std::string& error) {
    return eng::loadContent<DialogueContainer>(path, error, readerFor(path));
}

// Returns the first obstacle only, and the order matters: the empty test protects the access to
// NodeLinks[0].
std::string conversationOpenError(const DialogueContainer& c) {
    const std::string& f = c.file;
    if (c.NodeLinks.empty()) return f + ": NodeLinks: no start link (the first link names the first line)";
    // The identifier comes from the file and may be long, so at most 40 characters of it are
    // quoted.
    if (!c.node(c.NodeLinks[0].TargetNodeGUID))
        return f + ": NodeLinks[0].TargetNodeGUID: no node \"" + c.NodeLinks[0].TargetNodeGUID.substr(0, 40) + "\"";
    for (auto name : {DialogueContainer::kName, DialogueContainer::kYourPhoto, DialogueContainer::kOtherPhoto,
                      DialogueContainer::kObjective})
        if (!c.property(name)) return f + ": ExposedProperties: no property \"" + name + "\"";
    // intProperty gives nothing both for an absent property and for a malformed one. The loop
    // above has ruled out absence, so a failure here means bad text.
    for (auto name : {DialogueContainer::kYourPhoto, DialogueContainer::kOtherPhoto})
        if (!c.intProperty(name))
            return f + ": ExposedProperties." + name + ": the avatar index must be a whole number";
    return {};
}

}  // namespace game
