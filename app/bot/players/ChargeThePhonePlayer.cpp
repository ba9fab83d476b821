// Charge the phone: drags the plug of the layout the kind's counter shows along its
// recorded "solution" in content/minigames/chargethephone.json (or along "wrong", into a
// wall, to lose), at a finger's pace, after checking that the plug is where the content
// puts it.
#include <memory>
#include <string>

#include "app/bot/KindPlayer.h"
#include "engine/base/Math.h"
#include "game/minigames/chargethephone/ChargeMazes.h"

namespace bot {

namespace {

constexpr double kCableUnitsPerSecond = 3;  // slow enough that no frame jumps over a wall
constexpr double kChargeLookSeconds = 10;

class ChargeThePhonePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::ChargeThePhone; }

    void begin(LevelTurn& turn) override {
        done_ = false;
        again_ = false;
        if (!mazes_) {
            std::string error;
            mazes_ = game::ChargeMazes::Load(turn.content("minigames/chargethephone.json"), error);
            if (!mazes_) return turn.fail(error);
        }
    }

    void step(LevelTurn& turn) override {
        if (!mazes_) return;
        if (done_) return turn.pointer.wait(0.5);
        int n = int(mazes_->mazes.size());
        const game::ChargeMaze& m = mazes_->mazes[eng::wrapIndex(turn.counter, n)];
        auto plug = turn.screen.collider("ElectricPlug");
        eng::Vec2 expected = turn.screen.toScreen({m.plug.x, m.plug.y, 0});
        if (!again_ && (!plug || (*plug - expected).length() > 4)) {
            // The layout is shown when the game is ready, a moment after the level starts.
            if (turn.elapsed < kChargeLookSeconds) return turn.pointer.wait(0.1);
            return turn.fail("layout \"" + m.name + "\": the plug is not where the content puts it");
        }
        const auto& path = turn.toLose ? m.wrong : m.solution;
        turn.dragThroughWorld(path, kCableUnitsPerSecond);
        done_ = true;
    }

    // A drag cut short leaves the plug where the finger was; the next press brings it back
    // to the finger, so the whole path is dragged again.
    void interrupted(LevelTurn&, bool cut) override {
        if (!cut) return;
        done_ = false;
        again_ = true;
    }

private:
    std::optional<game::ChargeMazes> mazes_;
    bool done_ = false;
    bool again_ = false;  // the plug may be anywhere along the path
};

}  // namespace

void addChargeThePhonePlayer(KindPlayers& players) { players.add(std::make_unique<ChargeThePhonePlayer>()); }

}  // namespace bot
