// Lock pattern: waits for the demonstration to end ("REPEAT PATTERN"), then drags through
// the pattern's dots as content/minigames/lock.json gives them for the kind's counter. The
// lock has no losing move, so it is always won.
#include <memory>
#include <string>

#include "app/bot/KindPlayer.h"
#include "game/minigames/lock/LockPatterns.h"

namespace bot {

namespace {

class LockPlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::Lock; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        drawn_ = false;
        if (!patterns_) {
            std::string error;
            patterns_ = game::LockPatterns::Load(turn.content("minigames/lock.json"), error);
            if (!patterns_) return turn.fail(error);
        }
    }

    void step(LevelTurn& turn) override {
        if (!patterns_ || patterns_->patterns.empty()) return turn.fail("no lock pattern to draw");
        // The pad takes a path only after the demonstration, when the title asks for it.
        if (!turn.screen.showsText("REPEAT PATTERN")) return;
        if (drawn_) return turn.pointer.wait(0.5);  // a drawn pattern wins at once; give it a moment
        int n = int(patterns_->patterns.size());
        const std::string& pattern = patterns_->patterns[std::size_t(((turn.counter % n) + n) % n)];
        std::vector<eng::Vec2> path;
        for (char c : pattern) {
            auto at = turn.screen.collider("Dot " + std::string(1, c));
            if (!at) return turn.fail(std::string("lock dot ") + c + " is not on screen");
            path.push_back(*at);
        }
        turn.pointer.drag(path, 0.15 * double(path.size()));
        drawn_ = true;
    }

private:
    std::optional<game::LockPatterns> patterns_;
    bool drawn_ = false;
};

}  // namespace

void addLockPlayer(KindPlayers& players) { players.add(std::make_unique<LockPlayer>()); }

}  // namespace bot
