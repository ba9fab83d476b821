// Chat levels: reads the conversation the chat counter picks (content/conversations/index.json,
// in turn), finds the shortest way through its graph from the start to a line marked
// "(Win)" (or "(Lost)" when the level is to be lost; a conversation without a losing line
// is won), and presses the reply buttons along it, one reply each time the contact asks.
// Only the replies the screen offers are followed: as many links of a line as it has
// buttons, in the graph's order.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/KindPlayer.h"
#include "engine/base/Math.h"
#include "engine/platform/AssetFile.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/chat/ConversationFile.h"
#include "game/chat/MessageMarker.h"
#include "game/chat/MessengerScene.h"

namespace bot {

namespace {

constexpr double kSlideIn = 0.6;    // a reply button settles this long after it appears
constexpr double kRetry = 2.0;      // a press that did not take is made again after this
constexpr double kNoReply = 20.0;   // the next reply should be offered within this

// The replies to press, from the start line to the first line with the wanted marker.
std::optional<std::vector<std::string>> pathTo(const game::DialogueContainer& c, game::TypeMessage wanted) {
    if (c.NodeLinks.empty()) return std::nullopt;
    struct Step {
        std::string from, reply;
    };
    std::map<std::string, Step> cameFrom;  // node -> the node and reply that led to it
    std::string start = c.NodeLinks.front().TargetNodeGUID;
    std::deque<std::string> open{start};
    cameFrom[start] = {};
    while (!open.empty()) {
        std::string id = open.front();
        open.pop_front();
        const game::DialogueNodeData* node = c.node(id);
        if (!node) continue;
        game::TypeMessage result = game::readMarker(node->DialogueText).result;
        if (result == wanted) {
            std::vector<std::string> replies;
            for (std::string at = id; at != start; at = cameFrom[at].from) replies.insert(replies.begin(), cameFrom[at].reply);
            return replies;
        }
        if (result != game::TypeMessage::None) continue;  // the chat ends there
        for (const game::NodeLinkData* link : c.linksFrom(id, game::kMessengerReplyButtons))
            if (cameFrom.emplace(link->TargetNodeGUID, Step{id, link->PortName}).second) open.push_back(link->TargetNodeGUID);
    }
    return std::nullopt;
}

class ChatPlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::Messenger; }

    void begin(LevelTurn& turn) override {
        replies_.clear();
        next_ = 0;
        seenAt_.reset();
        pressedAt_.reset();
        waitingSince_ = turn.elapsed;
        std::optional<game::DialogueContainer> chat = conversation(turn);
        if (!chat) return;
        auto path = turn.toLose ? pathTo(*chat, game::TypeMessage::Lose) : std::nullopt;
        if (!path) {
            turn.toLose = false;
            path = pathTo(*chat, game::TypeMessage::Win);
        }
        if (!path) return turn.fail(chat->file + ": no way to a winning line");
        replies_ = std::move(*path);
    }

    void step(LevelTurn& turn) override {
        if (next_ >= replies_.size()) return turn.pointer.wait(0.3);  // the last line is on its way
        auto button = turn.screen.button(replies_[next_]);
        if (!button) {
            if (pressedAt_) {  // the pressed reply slid away: on to the next one
                ++next_;
                pressedAt_.reset();
                seenAt_.reset();
                waitingSince_ = turn.elapsed;
            } else if (turn.elapsed - waitingSince_ > kNoReply) {
                turn.fail("the reply \"" + replies_[next_] + "\" was never offered");
            }
            return turn.pointer.wait(0.2);
        }
        if (!seenAt_) seenAt_ = turn.elapsed;
        bool settled = turn.elapsed - *seenAt_ >= kSlideIn;
        bool pressAgain = !pressedAt_ || turn.elapsed - *pressedAt_ >= kRetry;
        if (!settled || !pressAgain || !button->reachable || !button->interactable) return turn.pointer.wait(0.1);
        turn.pointer.tap(button->at);
        pressedAt_ = turn.elapsed;
    }

private:
    std::optional<game::DialogueContainer> conversation(LevelTurn& turn) {
        std::string error;
        std::string index = turn.content(game::ConversationCatalogue::kIndexFile);
        auto names = game::ConversationCatalogue::ReadIndex(index, error);
        if (!names || names->empty()) return turn.fail(names ? index + ": no conversation" : error), std::nullopt;
        int n = int(names->size());
        std::string path = turn.content("conversations/" + (*names)[eng::wrapIndex(turn.counter, n)]);
        auto text = eng::readAssetFile(path, error);
        auto chat = text ? game::parseConversation(*text, path, error) : std::nullopt;
        if (!chat) turn.fail(error);
        return chat;
    }

    std::vector<std::string> replies_;
    std::size_t next_ = 0;
    std::optional<double> seenAt_, pressedAt_;
    double waitingSince_ = 0;
};

}  // namespace

void addChatPlayer(KindPlayers& players) { players.add(std::make_unique<ChatPlayer>()); }

}  // namespace bot
