// The playthrough bot: plays level after level the way a player does, on whatever the
// game shows. Each frame, before the world's tick, it looks at the screen and acts through
// its finger (BotPointer):
//   - a consent form: presses its first button; a full-screen advertisement: waits for
//     the end of its countdown and presses its close button;
//   - a level playing: a stand-in card is pressed ("Skip" to win, "Lose" to lose); any
//     other kind is played by its KindPlayer (KindPlayer.h);
//   - a result panel: presses "NEXT LEVEL", "NEXT", "TRY AGAIN" or "CONTINUE" (losses
//     alternate between the two), "No thanks" on the special-level offer and, on the
//     rating request, every other time a star (the stars up to it must turn gold) and
//     then "Later", the other times "Later" alone.
// Every K-th level is lost on purpose. What counts as a failure of the run: a button that
// a press cannot reach (covered by an advertisement or another element), a button that
// was pressed and led nowhere, a level that cannot be read or stays playing past its
// kind's time limit, a level that ends the other way than it was played, and a screen
// that stays without anything to press. A full-screen advertisement or form that opens
// during a level lifts the finger (queued gestures are dropped); once it has closed the
// level's player is told and plans what is left, and a level still playing long after is
// reloaded with the in-game reload button. The bot reads the game's state only to know
// what is on screen (which level and kind dispatch started, its counter, the result).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/BotPointer.h"
#include "app/bot/BotScreen.h"
#include "app/bot/KindPlayer.h"
#include "engine/base/Handle.h"
#include "engine/core/Fwd.h"
#include "game/flow/TypeLevel.h"

namespace game {
class GamePlayManager;
}

namespace bot {

struct BotOptions {
    int levels = 100;    // levels to finish (won or lost) before the run ends
    int loseEvery = 0;   // lose every K-th level on purpose; 0: never
    std::string contentDir;
};

struct KindTally {
    int played = 0, won = 0, lost = 0, failed = 0;
};

class Bot {
public:
    static constexpr double kStuckSeconds = 45;     // nothing to press for this long
    static constexpr double kDeadButtonSeconds = 12;  // a pressed button still waiting
    static constexpr double kCoveredSeconds = 3;    // a button covered for this long
    static constexpr double kNoPlayerSeconds = 30;  // a kind with no player: its card must come by then
    // A level still playing this long (game time) after an overlay covered it is reloaded
    // with the in-game panel's reload button, as a person would.
    static constexpr double kReloadAfterInterruption = 30;

    Bot(eng::World& world, BotOptions options);

    // Looks and acts; call once before each tick of the world.
    void beforeFrame();
    bool finished() const { return finished_; }

    const std::map<game::TypeLevel, KindTally>& tallies() const { return tallies_; }
    const std::vector<std::string>& failures() const { return failures_; }
    int levelsDone() const { return levelsDone_; }
    // The summary lines of the kinds, then the total (without the figures of time and
    // memory, which the runner adds).
    std::vector<std::string> kindLines() const;
    KindTally total() const;

private:
    struct Level {
        std::uint64_t id = 0;  // which start of the gameplay scene
        game::TypeLevel kind{};
        int level = 0, counter = 0;
        bool toLose = false, standIn = false, ended = false;
        double startedAt = 0;
        std::optional<bool> coveredCut;        // an overlay is up over it: whether it cut a gesture
        std::optional<double> interruptedAt;   // game seconds into the level the last overlay closed
        std::optional<double> reloadPressedAt;  // the same, when the reload button was pressed
        KindPlayer* player = nullptr;
        std::optional<LevelTurn> turn;
    };

    double now() const;
    void noticeOverlay();
    bool levelOn() const;
    bool reload(Level& l, double played);
    bool handleOverlay();
    bool playLevel();
    bool pressPanels();
    bool pressStar();
    bool press(const std::string& label);
    void startLevel(game::TypeLevel kind);
    void endLevel(bool won);
    void fail(const std::string& why);
    void checkStuck();
    void checkProgress(const Level& next);
    void finish();

    eng::World& world_;
    BotOptions options_;
    BotScreen screen_;
    BotPointer pointer_;
    KindPlayers players_;
    std::optional<Level> level_;
    eng::Handle<game::GamePlayManager> managerHandle_;  // the gameplay scene's, to tell scenes apart
    std::uint64_t sceneId_ = 0;
    struct Ended {
        game::TypeLevel kind;
        int level;
        bool won;
    };
    std::optional<Ended> lastEnd_;
    std::optional<int> firstLevel_;
    std::map<game::TypeLevel, int> skips_;
    bool continueFailed_ = false;
    // The rating request on screen: whether a star is pressed on it, which, and when.
    struct Rating {
        bool withStar = false;
        int star = 0;
        std::optional<double> seenAt;     // real time
        std::optional<double> pressedAt;  // game time, as the stars fill on it
        std::optional<std::string> emptyPicture;  // what an unpressed star shows
        bool checked = false;
    };
    std::optional<Rating> rating_;
    int ratingsSeen_ = 0;
    int levelsDone_ = 0, levelsStarted_ = 0, losses_ = 0;
    std::map<game::TypeLevel, KindTally> tallies_;
    std::vector<std::string> failures_;
    bool finished_ = false;

    // Per button and gameplay scene: when it was pressed, first seen, first seen covered.
    std::map<std::string, double> pressed_, seenSince_, coveredSince_;
    // A full-screen advertisement or form can open on the very frame of a press and take
    // it: a person who still sees the button once it closes presses again. Buttons pressed
    // before it are pressed again when they are still there a while after it closed.
    bool overlayUp_ = false;
    std::map<std::string, double> pressAgainAt_;
    double lastAction_ = 0;  // when the bot last found something to do
};

}  // namespace bot
