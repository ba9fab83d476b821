// Pull the pin: presses the pins of the puzzle the kind's counter shows, in the order of
// its "solution" in content/minigames/pullpin.json (or of "wrong" to lose), waiting after
// each pull for the balls to settle; a pin is pulled by a swipe along it. The pins are found on screen by their colliders, in
// the order the content lists them.
#include <cmath>
#include <memory>
#include <string>

#include "app/bot/KindPlayer.h"
#include "engine/base/Math.h"
#include "game/minigames/pullpin/PinPuzzles.h"

namespace bot {

namespace {

constexpr double kPinSettleSeconds = 1.2;
constexpr float kSwipeUnits = 1.0f;  // world units
constexpr double kPinLookSeconds = 0.1;  // looks again for a puzzle not shown yet

class PullThePinPlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::PullThePin; }

    void begin(LevelTurn& turn) override {
        next_ = 0;
        start_.clear();
        if (!puzzles_) {
            std::string error;
            puzzles_ = game::PinPuzzles::Load(turn.content("minigames/pullpin.json"), error);
            if (!puzzles_) return turn.fail(error);
        }
        if (puzzles_->puzzles.empty()) return turn.fail("no pin puzzle to play");
        if (turn.toLose && puzzle(turn).wrong.empty()) turn.toLose = false;  // nothing loses this one
    }

    void step(LevelTurn& turn) override {
        if (!puzzles_ || puzzles_->puzzles.empty()) return;
        const auto& p = puzzle(turn);
        const auto& order = turn.toLose ? p.wrong : p.solution;
        auto pins = turn.screen.colliders("Pin");
        // The puzzle comes on screen when the level starts, which is after the loading
        // screen has gone and the view has faded in: until then there is nothing to swipe.
        if (pins.empty() && start_.empty()) return turn.pointer.wait(kPinLookSeconds);
        if (pins.size() != p.pins.size())
            return turn.fail("puzzle \"" + p.name + "\" shows " + std::to_string(pins.size()) + " pins, its content " +
                             std::to_string(p.pins.size()));
        if (start_.empty()) start_ = pins;
        // A pin swiped before that has not moved (the swipe came while something else took
        // the finger, an advertisement's warning say) is swiped again, as a person would.
        std::size_t i = p.pins.size();
        for (std::size_t k = 0; k < next_ && i == p.pins.size(); ++k) {
            std::size_t pin = std::size_t(order[k]);
            if (eng::Vec2::distance(pins[pin], start_[pin]) < 2) i = pin;
        }
        if (i == p.pins.size()) {
            if (next_ >= order.size()) return turn.pointer.wait(0.5);  // the balls decide now
            i = std::size_t(order[next_++]);
        }
        // A pin comes out when the finger swipes along it, towards its knob.
        float a = p.pins[i].angle * eng::kDegToRad;
        eng::Vec3 from = turn.screen.toWorld(pins[i]);
        eng::Vec2 to = turn.screen.toScreen(from + eng::Vec3{std::cos(a), std::sin(a), 0} * kSwipeUnits);
        turn.pointer.drag({pins[i], to}, 0.15);
        turn.pointer.wait(kPinSettleSeconds);
    }

private:
    const game::PinPuzzle& puzzle(const LevelTurn& turn) const {
        int n = int(puzzles_->puzzles.size());
        return puzzles_->puzzles[eng::wrapIndex(turn.counter, n)];
    }

    std::optional<game::PinPuzzles> puzzles_;
    std::size_t next_ = 0;
    std::vector<eng::Vec2> start_;  // where the pins stood at the start
};

}  // namespace

void addPullThePinPlayer(KindPlayers& players) { players.add(std::make_unique<PullThePinPlayer>()); }

}  // namespace bot
