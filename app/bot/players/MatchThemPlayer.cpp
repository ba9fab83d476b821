// Match them: once the main ball hangs where content/minigames/matchthem.json puts it in the
// layout the kind's counter shows, draws that layout's recorded stroke at a finger's pace
// and lets go. The kind has no way to lose, so the bot always plays to win.
#include <memory>
#include <optional>
#include <string>

#include "app/bot/KindPlayer.h"
#include "engine/base/Math.h"
#include "game/minigames/matchthem/MatchLayouts.h"

namespace bot {

namespace {

constexpr double kStrokeUnitsPerSecond = 4;
constexpr double kMatchLookSeconds = 10;

class MatchThemPlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::MatchThem; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        done_ = false;
        again_ = false;
        if (layouts_) return;
        std::string error;
        layouts_ = game::MatchLayouts::Load(turn.content("minigames/matchthem.json"), error);
        if (!layouts_) turn.fail(error);
    }

    void step(LevelTurn& turn) override {
        if (!layouts_) return;
        if (done_) return turn.pointer.wait(0.5);
        int n = int(layouts_->layouts.size());
        const game::MatchLayout& m = layouts_->layouts[eng::wrapIndex(turn.counter, n)];
        auto ball = turn.screen.collider("MainBall");
        eng::Vec2 expected = mainBall(turn, m);
        if (!ball || (*ball - expected).length() > 4) {
            // The layout is shown when the game is ready, a moment after the level starts.
            // After an interruption the balls may be falling already: the bot's reload is
            // the way out then.
            if (again_ || turn.elapsed < kMatchLookSeconds) return turn.pointer.wait(0.1);
            return turn.fail("layout \"" + m.name + "\": the main ball is not where the content puts it");
        }
        turn.dragThroughWorld(m.stroke, kStrokeUnitsPerSecond);
        done_ = true;
    }

    // A stroke cut short is dropped by the game, the balls still hanging: it is drawn again.
    void interrupted(LevelTurn&, bool cut) override {
        if (!cut) return;
        done_ = false;
        again_ = true;
    }

private:
    static eng::Vec2 mainBall(LevelTurn& turn, const game::MatchLayout& m) {
        for (const auto& b : m.balls)
            if (b.main) return turn.screen.toScreen({b.x, b.y, 0});
        return {};
    }

    std::optional<game::MatchLayouts> layouts_;
    bool done_ = false;
    bool again_ = false;
};

}  // namespace

void addMatchThemPlayer(KindPlayers& players) { players.add(std::make_unique<MatchThemPlayer>()); }

}  // namespace bot
