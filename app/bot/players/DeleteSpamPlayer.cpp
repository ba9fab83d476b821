// Delete spam: reads each inbox row's sender and swipes the rows whose sender is one of
// the spam templates of content/puzzles/deletespam.json sideways past the delete threshold,
// one at a time, alternating directions; to lose, it swipes a work row instead.
#include <memory>
#include <string>

#include "app/bot/KindPlayer.h"
#include "game/puzzles/deletespam/InboxLayout.h"

namespace bot {

namespace {

constexpr float kSwipe = 40;  // view pixels: well past the threshold

class DeleteSpamPlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::DeleteSpam; }

    void begin(LevelTurn& turn) override {
        if (inbox_) return;
        std::string error;
        inbox_ = game::puzzles::InboxLayout::Load(turn.content("puzzles/deletespam.json"), error);
        if (!inbox_) turn.fail(error);
    }

    void step(LevelTurn& turn) override {
        if (!inbox_) return;
        for (const auto& row : turn.screen.ui("Face")) {
            if (isSpam(row.text) == turn.toLose) continue;
            left_ = !left_;
            turn.pointer.drag({row.at, row.at + eng::Vec2{left_ ? -kSwipe : kSwipe, 0}}, 0.25);
            return turn.pointer.wait(0.6);  // the row flies off and the list closes up
        }
        turn.pointer.wait(0.3);
    }

private:
    bool isSpam(const std::string& sender) const {
        for (const auto& m : inbox_->spam)
            if (m.sender == sender) return true;
        return false;
    }

    std::optional<game::puzzles::InboxLayout> inbox_;
    bool left_ = false;
};

}  // namespace

void addDeleteSpamPlayer(KindPlayers& players) { players.add(std::make_unique<DeleteSpamPlayer>()); }

}  // namespace bot
