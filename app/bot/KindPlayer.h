// How the playthrough bot plays one level kind.
//
// The bot plays the game the way a person does: it looks at the screen (the UI tree and the
// colliders, through BotScreen), reads the content files, and acts only through its finger
// (BotPointer: presses, drags and swipes at screen positions fed into the world's input).
// It never calls game code to win or lose. Between levels the bot itself handles the
// panels, the consent form and the advertisements; a KindPlayer only plays the level.
//
// Adding the player of a kind (one folder per kind is not needed: one file is enough):
//
//   1. Write app/bot/players/<Kind>Player.cpp with a class derived from KindPlayer:
//        kind()       the TypeLevel it plays;
//        begin(turn)  a level of the kind starts (reset what the last level left; read
//                     the kind's content file with turn.content(...) and pick the layout
//                     from turn.counter; clear turn.toLose when that layout has no
//                     losing move: the bot then wins it);
//        step(turn)   called every frame while the level plays and the finger is idle:
//                     look at turn.screen, queue the next gesture on turn.pointer, to
//                     win, or, when turn.toLose, to lose on purpose; turn.fail(why) when
//                     the screen is not what the content says it should be.
//        interrupted(turn, cut)  a full-screen advertisement or a form covered the level
//                     and is gone again; the finger was lifted when it came, and `cut`
//                     says a gesture was cut short or never made. A player whose step
//                     reads the screen every time needs nothing here; one that makes a
//                     gesture once and then waits re-looks and plans what is left.
//      and a function that adds it:
//        void addLockPlayer(KindPlayers& players) { players.add(std::make_unique<LockPlayer>()); }
//   2. Declare and call that function in app/bot/players/Players.cpp (one line each).
//   3. Play it: scripts/play --bot --kind <Kind> --levels 20 (tests/app/bot has examples).
//
// A kind that is still a stand-in card needs no player: the bot presses the card's buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/bot/BotPointer.h"
#include "app/bot/BotScreen.h"
#include "game/flow/TypeLevel.h"

namespace bot {

// One look at a level being played, handed to its player each time it may act.
struct LevelTurn {
    game::TypeLevel kind;
    int level = 0;        // the level count (0 based) the save says is being played
    int counter = 0;      // the kind's counter: which of its layouts is shown
    bool toLose = false;  // this level is to be lost on purpose (begin may clear it)
    double elapsed = 0;   // seconds of game time since the level started
    BotScreen& screen;
    BotPointer& pointer;
    std::string contentDir;  // the content folder the game reads

    // The path of a content file, e.g. content("minigames/lock.json").
    std::string content(const std::string& file) const { return contentDir + "/" + file; }
    // Ends the level as a failure of the run, with the reason in the summary.
    void fail(std::string why) { failure = std::move(why); }
    std::string failure;  // set by fail()
};

class KindPlayer {
public:
    virtual ~KindPlayer() = default;

    virtual game::TypeLevel kind() const = 0;
    // Seconds of game time the level may stay playing before the run counts it as stuck.
    virtual double timeLimit() const { return 90; }
    // False for a kind with no way to lose: the bot wins it instead of losing on purpose.
    virtual bool canLose() const { return true; }

    virtual void begin(LevelTurn&) {}
    virtual void step(LevelTurn& turn) = 0;
    // An overlay came up during the level and has closed (see above). The default keeps
    // going: the next step looks at the screen as it is. Should the level stay playing
    // long after, the bot reloads it with the in-game panel's reload button.
    virtual void interrupted(LevelTurn&, bool /*cut*/) {}
};

// The players of the bot, one per kind.
class KindPlayers {
public:
    // A second player for the same kind replaces the first.
    void add(std::unique_ptr<KindPlayer> player);
    KindPlayer* find(game::TypeLevel kind) const;
    std::vector<game::TypeLevel> kinds() const;

private:
    std::vector<std::unique_ptr<KindPlayer>> players_;
};

// Every kind's player (app/bot/players/Players.cpp).
void addAllPlayers(KindPlayers& players);

}  // namespace bot
