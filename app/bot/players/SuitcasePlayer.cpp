// Suitcase: three of the candidate items in content/minigames/suitcase.json are shown at
// random, so the player first looks which three lie on screen (by name, at the place the
// content puts them), then drags each, at a finger's pace, to one of the three recorded
// "slots" inside the bag. There is no way to lose it.
#include <memory>
#include <optional>
#include <string>

#include "app/bot/KindPlayer.h"
#include "game/minigames/suitcase/SuitcaseSet.h"

namespace bot {

namespace {

constexpr double kUnitsPerSecond = 3;
constexpr double kSuitcaseSettleSeconds = 0.3;  // a few physics steps for the contacts to come in
constexpr float kSamePlacePixels = 6;
constexpr double kSuitcaseLookSeconds = 2;

class SuitcasePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::SuitCase; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        turn.toLose = false;
        shown_.clear();
        next_ = 0;
        again_ = false;
        if (!set_) {
            std::string error;
            set_ = game::SuitcaseSet::Load(turn.content("minigames/suitcase.json"), error);
            if (!set_) return turn.fail(error);
        }
    }

    void step(LevelTurn& turn) override {
        if (!set_) return;
        if (shown_.empty() && !recognise(turn)) {
            // The items appear when the root is activated, a frame or so after the level starts.
            if (turn.elapsed < kSuitcaseLookSeconds) return turn.pointer.wait(0.1);
            return turn.fail("the suitcase items on screen are not three of suitcase.json's, where it puts them");
        }
        for (; next_ < shown_.size(); ++next_) {
            const game::SuitcaseSet::Thing& item = set_->items[shown_[next_]];
            eng::Vec2 slot = set_->slots[next_];
            eng::Vec2 from{item.box.x, item.box.y};
            if (again_) {
                // After an interruption an item lies where its drag was cut, or in its slot.
                auto at = turn.screen.collider(item.name);
                if (!at) return turn.fail("the suitcase item " + item.name + " is gone from the screen");
                if ((*at - turn.screen.toScreen({slot.x, slot.y, 0})).length() <= kSamePlacePixels) continue;
                from = turn.screen.toWorld(*at).xy();
            }
            turn.pointer.drag({turn.screen.toScreen({from.x, from.y, 0}), turn.screen.toScreen({slot.x, slot.y, 0})},
                              double((slot - from).length()) / kUnitsPerSecond);
            turn.pointer.wait(kSuitcaseSettleSeconds);
            ++next_;
            return;
        }
        turn.pointer.wait(0.5);
    }

    // Looks again at every item, from the first: each not in its slot is dragged there.
    void interrupted(LevelTurn&, bool) override {
        if (shown_.empty()) return;
        next_ = 0;
        again_ = true;
    }

private:
    bool recognise(LevelTurn& turn) {
        std::vector<std::size_t> seen;
        for (std::size_t i = 0; i < set_->items.size(); ++i) {
            const auto& it = set_->items[i];
            auto at = turn.screen.collider(it.name);
            if (!at) continue;
            if ((*at - turn.screen.toScreen({it.box.x, it.box.y, 0})).length() > kSamePlacePixels) return false;
            seen.push_back(i);
        }
        if (seen.size() != std::size_t(game::SuitcaseSet::kShown)) return false;
        shown_ = std::move(seen);
        return true;
    }

    std::optional<game::SuitcaseSet> set_;
    std::vector<std::size_t> shown_;
    std::size_t next_ = 0;
    bool again_ = false;  // items may lie anywhere: look where each is
};

}  // namespace

void addSuitcasePlayer(KindPlayers& players) { players.add(std::make_unique<SuitcasePlayer>()); }

}  // namespace bot
