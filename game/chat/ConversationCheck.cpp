/*
 * Examines one conversation graph and gathers everything wrong with it instead of stopping at the
 * first problem. checkConversation builds a Checker for a single call; its passes append to one
 * shared list, so issues come out in the order properties, nodes, links, paths. The path pass
 * needs a start link, which is why run() returns early without one. writeDot draws the same graph
 * separately. Throughout, an identifier stands for the first node that carries it.
 */
#include "game/chat/ConversationCheck.h"

#include <map>
#include <set>

#include "game/chat/MessageMarker.h"

namespace game {

namespace {

std::string excerpt(const std::string& s) { return "\"" + (s.size() > 40 ? s.substr(0, 40) + "..." : s) + "\""; }

class Checker {
public:
    Checker(const DialogueContainer& c, int avatars, int buttons) : c_(c), avatars_(avatars), buttons_(buttons) {}

    std::vector<GraphIssue> run() {
        properties();
        // Must come before paths(), which reads NodeLinks[0] without a test of its own.
        if (c_.NodeLinks.empty()) {
            error("NodeLinks", "no start link (the first link names the first line)");
            return issues_;
        }
        nodes();
        links();
        paths();
        return issues_;
    }

private:
    void error(const std::string& place, const std::string& what) { issues_.push_back({true, c_.file + ": " + place + ": " + what}); }
    void warn(const std::string& place, const std::string& what) { issues_.push_back({false, c_.file + ": " + place + ": " + what}); }

    void properties() {
        for (auto name : {DialogueContainer::kName, DialogueContainer::kYourPhoto, DialogueContainer::kOtherPhoto,
                          DialogueContainer::kObjective})
            if (!c_.property(name)) error("ExposedProperties", std::string("no property \"") + name + "\"");
        for (auto name : {DialogueContainer::kYourPhoto, DialogueContainer::kOtherPhoto}) {
            // A missing property was reported by the loop above, and skipping it here makes the
            // dereference in the message below valid.
            if (!c_.property(name)) continue;
            auto index = c_.intProperty(name);
            std::string place = std::string("ExposedProperties.") + name;
            if (!index) error(place, "the avatar index must be a whole number, got " + excerpt(*c_.property(name)));
            else if (*index < 0 || *index >= avatars_)
                error(place, "avatar " + std::to_string(*index) + " is not in the avatar list (0 to " +
                                 std::to_string(avatars_ - 1) + ")");
        }
    }

    void markerText(const std::string& place, const std::string& text) {
        MarkedText m = readMarker(text);
        // "(Win)" is 5 characters and "(Lost)" is 6. The marker counts as exact only if nothing
        // but it was removed: a 10-character text ending in "(Win)" must show exactly 5. Anything
        // else that shortens the text gets the warning.
        bool exactMarker = (m.result == TypeMessage::Win && text.ends_with("(Win)") && m.shown.size() + 5 == text.size()) ||
                           (m.result == TypeMessage::Lose && text.ends_with("(Lost)") && m.shown.size() + 6 == text.size());
        if (m.shown != text && !exactMarker)
            warn(place, "bracketed text is cut from the end of the line: it shows " + excerpt(m.shown));
    }

    void nodes() {
        std::set<std::string> seen;
        for (std::size_t i = 0; i < c_.DialogueNodeData.size(); ++i) {
            const auto& n = c_.DialogueNodeData[i];
            std::string place = "DialogueNodeData[" + std::to_string(i) + "]";
            // insert() reports false for an identifier already seen, so the warning lands on the
            // second and later uses, not on the first.
            if (!seen.insert(n.NodeGUID).second)
                warn(place + ".NodeGUID", excerpt(n.NodeGUID) + " is used twice (only the first one is spoken)");
            markerText(place + ".DialogueText", n.DialogueText);
            // Comparing addresses leaves out duplicates, whose links belong to the first node of
            // that name. A limit of 1 is enough to learn whether there is a reply at all.
            if (c_.node(n.NodeGUID) == &n && outcome(n) == TypeMessage::None && c_.linksFrom(n.NodeGUID, 1).empty())
                error(place, excerpt(n.NodeGUID) + " is a dead end: no marker and no replies");
        }
    }

    void links() {
        std::map<std::string, int> replies;
        for (std::size_t i = 0; i < c_.NodeLinks.size(); ++i) {
            const auto& l = c_.NodeLinks[i];
            std::string place = "NodeLinks[" + std::to_string(i) + "]";
            if (!c_.node(l.TargetNodeGUID)) error(place + ".TargetNodeGUID", "no node " + excerpt(l.TargetNodeGUID));
            // The start link needs only a valid target. Its base may name no node, and its text is
            // not offered as a reply, so the remaining checks do not apply.
            if (i == 0) continue;
            if (!c_.node(l.BaseNodeGUID)) warn(place + ".BaseNodeGUID", "no node " + excerpt(l.BaseNodeGUID));
            markerText(place + ".PortName", l.PortName);
            // Testing for equality gives one warning per node however many replies follow. With 3
            // buttons the fourth reply warns, while the fifth and sixth stay silent.
            if (++replies[l.BaseNodeGUID] == buttons_ + 1)
                warn(place, "node " + excerpt(l.BaseNodeGUID) + " has more than " + std::to_string(buttons_) +
                                " replies; the screen offers only the first " + std::to_string(buttons_));
        }
    }

    TypeMessage outcome(const DialogueNodeData& n) const { return readMarker(n.DialogueText).result; }

    // The node identifiers the player can reach, and which of them can still reach an end.
    void paths() {
        std::set<std::string> reached;
        std::vector<std::string> todo{c_.NodeLinks[0].TargetNodeGUID};
        while (!todo.empty()) {
            std::string id = todo.back();
            todo.pop_back();
            const DialogueNodeData* n = c_.node(id);
            // The order of these tests matters. An identifier without a node is dropped before it
            // enters the set, so later code can dereference node(id) for each member. A repeat
            // stops here, which ends the walk on loops. A winning or losing line is recorded as
            // reached but not followed, since the chat stops there.
            if (!n || !reached.insert(id).second || outcome(*n) != TypeMessage::None) continue;
            // Follows only as many replies as there are buttons, so a line behind an unoffered
            // reply does not count as reachable.
            for (const NodeLinkData* l : c_.linksFrom(id, std::size_t(buttons_))) todo.push_back(l->TargetNodeGUID);
        }
        bool winnable = false;
        for (const auto& id : reached) winnable |= outcome(*c_.node(id)) == TypeMessage::Win;
        if (!winnable) error("NodeLinks", "no path from the start leads to a \"(Win)\" line");

        std::set<std::string> ending;  // lines from which some end can be reached
        // Works backwards from the ends by repeating until a pass adds nothing. For n1 -> n2 -> n3
        // "(Win)", the first pass adds n3, the second n2, the third n1, and the fourth finds no
        // change and stops. The set only grows and is bounded by the reached lines, so the loop
        // finishes.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& id : reached) {
                if (ending.count(id)) continue;
                bool ends = outcome(*c_.node(id)) != TypeMessage::None;
                for (const NodeLinkData* l : c_.linksFrom(id, std::size_t(buttons_))) ends |= ending.count(l->TargetNodeGUID) > 0;
                if (ends && ending.insert(id).second) grew = true;
            }
        }
        // Walks the node list, not the set, to report problems in file order and with the index
        // that the message needs.
        for (std::size_t i = 0; i < c_.DialogueNodeData.size(); ++i) {
            const auto& n = c_.DialogueNodeData[i];
            if (!reached.count(n.NodeGUID) || ending.count(n.NodeGUID) || c_.node(n.NodeGUID) != &n) continue;
            if (c_.linksFrom(n.NodeGUID, 1).empty()) continue;  // a dead end, reported above
            error("DialogueNodeData[" + std::to_string(i) + "]",
                  excerpt(n.NodeGUID) + " is in a loop with no way out to a winning or losing line");
        }
    }

    // Held by reference, so the container must outlive the Checker; checkConversation uses it
    // within one expression.
    const DialogueContainer& c_;
    int avatars_, buttons_;
    std::vector<GraphIssue> issues_;
};

std::string dotText(const std::string& s) {
    std::string out;
    for (char ch : s) {
        // Quotes and backslashes would otherwise end or alter a quoted DOT string: a"b becomes
        // a\"b. A line break is written as a backslash and an n, which Graphviz shows as a new
        // line in a label.
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\n') out += "\\n";
        else out += ch;
    }
    return out;
}

}  // namespace

std::vector<GraphIssue> checkConversation(const DialogueContainer& c, int avatarCount, int replyButtons) {
    return Checker(c, avatarCount, replyButtons).run();
}

void writeDot(const DialogueContainer& c, std::ostream& out) {
    out << "digraph \"" << dotText(c.property(DialogueContainer::kName).value_or(c.file)) << "\" {\n"
        << "  node [shape=box, style=\"rounded,filled\", fillcolor=white, fontname=\"DejaVu Sans\"];\n"
        << "  start [shape=circle, label=\"\", fillcolor=black, width=0.2];\n";
    for (std::size_t i = 0; i < c.DialogueNodeData.size(); ++i) {
        const auto& n = c.DialogueNodeData[i];
        if (c.node(n.NodeGUID) != &n) continue;  // a duplicate is never spoken
        TypeMessage r = readMarker(n.DialogueText).result;
        const char* fill = r == TypeMessage::Win ? "palegreen" : r == TypeMessage::Lose ? "lightcoral" : "white";
        out << "  \"" << dotText(n.NodeGUID) << "\" [label=\"" << dotText(n.DialogueText) << "\", fillcolor=" << fill
            << "];\n";
    }
    // The start link is drawn from the black dot instead of its base, so the loop below begins at
    // 1. A target without a node still appears, because Graphviz creates boxes for names it meets
    // in arrows.
    if (!c.NodeLinks.empty()) out << "  start -> \"" << dotText(c.NodeLinks[0].TargetNodeGUID) << "\";\n";
    for (std::size_t i = 1; i < c.NodeLinks.size(); ++i) {
        const auto& l = c.NodeLinks[i];
        out << "  \"" << dotText(l.BaseNodeGUID) << "\" -> \"" << dotText(l.TargetNodeGUID) << "\" [label=\""
            << dotText(l.PortName) << "\"];\n";
    }
    out << "}\n";
}

}  // namespace game
