// Clean mobile: rubs the screen the kind's counter shows along its recorded "wipe" in
// content/minigames/cleanmobile.json, at a finger's pace, once the phone's screen is where
// the content puts it. The game notices the last spot a moment after its mark is stamped,
// while the finger is down: when the wipe's release came first, the next touch (a short
// press on the phone) wins it, as it would for a person. There is no way to lose.
#include <memory>
#include <optional>
#include <string>

#include "app/bot/KindPlayer.h"
#include "engine/base/Math.h"
#include "game/minigames/cleanmobile/CleanScreens.h"

namespace bot {

namespace {

constexpr double kWipeUnitsPerSecond = 3;  // 0.05 a frame: marks every 0.15 along the wipe
constexpr double kPhoneLookSeconds = 10;
constexpr double kPressSeconds = 0.15;  // a press held over even and odd frames alike
constexpr int kMaxPresses = 5;

class CleanMobilePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::CleanMobile; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        wiped_ = false;
        presses_ = 0;
        turn.toLose = false;
        if (!screens_) {
            std::string error;
            screens_ = game::CleanScreens::Load(turn.content("minigames/cleanmobile.json"), error);
            if (!screens_) return turn.fail(error);
        }
    }

    void step(LevelTurn& turn) override {
        if (!screens_) return;
        eng::Vec2 centre = turn.screen.toScreen({game::CleanScreen::kScreenCenter.x, game::CleanScreen::kScreenCenter.y, 0});
        if (wiped_) {
            if (presses_++ >= kMaxPresses) return turn.fail("the screen is not clean after its wipe");
            return turn.pointer.drag({centre, centre}, kPressSeconds);
        }
        auto phone = turn.screen.collider("Screen");
        if (!phone || (*phone - centre).length() > 4) {
            // The phone is shown when the game is ready, a moment after the level starts.
            if (turn.elapsed < kPhoneLookSeconds) return turn.pointer.wait(0.1);
            return turn.fail("the phone's screen is not where the content puts it");
        }
        int n = int(screens_->screens.size());
        const game::CleanScreen& s = screens_->screens[eng::wrapIndex(turn.counter, n)];
        turn.dragThroughWorld(s.wipe, kWipeUnitsPerSecond);
        wiped_ = true;
    }

    // A wipe cut short is made again whole: rubbing a clean part again does nothing.
    void interrupted(LevelTurn&, bool cut) override {
        if (!cut) return;
        wiped_ = false;
        presses_ = 0;
    }

private:
    std::optional<game::CleanScreens> screens_;
    bool wiped_ = false;
    int presses_ = 0;
};

}  // namespace

void addCleanMobilePlayer(KindPlayers& players) { players.add(std::make_unique<CleanMobilePlayer>()); }

}  // namespace bot
