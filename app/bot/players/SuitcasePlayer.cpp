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

constexpr double kItemUnitsPerSecond = 3;
constexpr double kSuitcaseSettleSeconds = 0.3;  // a few physics steps for the contacts to come in
constexpr float kItemSamePlacePixels = 6;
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
        if (again_) return packWhatIsLeft(turn);
        if (next_ < shown_.size()) {
            const game::SuitcaseSet::Thing& item = set_->items[shown_[next_]];
            eng::Vec2 slot = set_->slots[next_++];
            eng::Vec2 from{item.box.x, item.box.y};
            turn.pointer.drag({turn.screen.toScreen({from.x, from.y, 0}), turn.screen.toScreen({slot.x, slot.y, 0})},
                              double((slot - from).length()) / kItemUnitsPerSecond);
            return turn.pointer.wait(kSuitcaseSettleSeconds);
        }
        turn.pointer.wait(0.5);
    }

    // From now on the player looks where every item lies before each drag.
    void interrupted(LevelTurn&, bool) override {
        if (!shown_.empty()) again_ = true;
    }

private:
    // After an interruption an item lies where its drag was cut, maybe over another one:
    // the first item not in its slot is taken on its side away from its nearest neighbour
    // and dragged, held at that point, to its slot.
    void packWhatIsLeft(LevelTurn& turn) {
        std::vector<eng::Vec3> at;
        for (std::size_t j = 0; j < shown_.size(); ++j) {
            auto seen = turn.screen.collider(set_->items[shown_[j]].name);
            if (!seen) return turn.fail("the suitcase item " + set_->items[shown_[j]].name + " is gone from the screen");
            at.push_back(turn.screen.toWorld(*seen));
        }
        for (std::size_t j = 0; j < shown_.size(); ++j) {
            eng::Vec2 slot = set_->slots[j];
            eng::Vec2 from = at[j].xy();
            float size = set_->items[shown_[j]].box.size;
            if ((from - slot).length() * pixelsPerUnit(turn) <= kItemSamePlacePixels) continue;
            eng::Vec2 grab{};
            for (std::size_t k = 0; k < shown_.size(); ++k) {
                eng::Vec2 away = from - at[k].xy();
                if (k != j && away.length() < size) grab = (away.length() > 0 ? away.normalized() : eng::Vec2{1, 0}) * (size * 0.35f);
            }
            turn.pointer.drag({turn.screen.toScreen({from.x + grab.x, from.y + grab.y, 0}),
                               turn.screen.toScreen({slot.x + grab.x, slot.y + grab.y, 0})},
                              double((slot - from).length()) / kItemUnitsPerSecond);
            return turn.pointer.wait(kSuitcaseSettleSeconds);
        }
        turn.pointer.wait(0.5);
    }

    static float pixelsPerUnit(LevelTurn& turn) {
        return (turn.screen.toScreen({1, 0, 0}) - turn.screen.toScreen({0, 0, 0})).length();
    }

    bool recognise(LevelTurn& turn) {
        std::vector<std::size_t> seen;
        for (std::size_t i = 0; i < set_->items.size(); ++i) {
            const auto& it = set_->items[i];
            auto at = turn.screen.collider(it.name);
            if (!at) continue;
            if ((*at - turn.screen.toScreen({it.box.x, it.box.y, 0})).length() > kItemSamePlacePixels) return false;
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
