// Maze: the maze on screen is one drawn at random, so the player first finds which one it
// is (the content maze whose start and goal cells lie where the screen shows "Ball" and
// "Goal"), then swipes its recorded "swipes" from content/minigames/maze.json, waiting
// after each for the ball to come to rest. There is no way to lose a maze.
#include <memory>
#include <optional>
#include <string>

#include "app/bot/KindPlayer.h"
#include "game/minigames/maze/MazeGrids.h"
#include "game/minigames/maze/MazeScene.h"

namespace bot {

namespace {

constexpr double kRollSeconds = 1.4;  // the longest slide at 12 cells a second, and a margin
constexpr float kSwipePixels = 140;
constexpr float kSidePixels = 9;       // off the axis, as a finger is: a flat swipe does nothing
constexpr float kBallSamePlacePixels = 6;
constexpr double kMazeLookSeconds = 2;

class MazePlayer final : public KindPlayer {
public:
    game::TypeLevel kind() const override { return game::TypeLevel::Maze; }
    bool canLose() const override { return false; }

    void begin(LevelTurn& turn) override {
        turn.toLose = false;
        shown_.reset();
        next_ = 0;
        if (!mazes_) {
            std::string error;
            mazes_ = game::MazeGrids::Load(turn.content("minigames/maze.json"), error);
            if (!mazes_) return turn.fail(error);
        }
    }

    void step(LevelTurn& turn) override {
        if (!mazes_) return;
        if (!shown_ && !(shown_ = recognise(turn))) {
            // The maze is drawn when the root starts, a frame or so after the level does.
            if (turn.elapsed < kMazeLookSeconds) return turn.pointer.wait(0.1);
            return turn.fail("the maze on screen is none of maze.json's");
        }
        const std::string& swipes = mazes_->mazes[*shown_].swipes;
        if (next_ >= swipes.size()) return turn.pointer.wait(0.5);
        eng::Vec2 from = turn.screen.size() * 0.5f;
        turn.pointer.drag({from, from + swipe(swipes[next_++])}, 0.12);
        turn.pointer.wait(kRollSeconds);
    }

    // A swipe cut short never moved the ball: it is made again (a swipe made twice only
    // pushes the ball against the wall it already rests on).
    void interrupted(LevelTurn&, bool cut) override {
        if (cut && next_ > 0) --next_;
    }

private:
    static eng::Vec2 swipe(char dir) {
        switch (dir) {
            case 'U': return {kSidePixels, kSwipePixels};
            case 'D': return {-kSidePixels, -kSwipePixels};
            case 'L': return {-kSwipePixels, kSidePixels};
            default: return {kSwipePixels, -kSidePixels};
        }
    }

    std::optional<std::size_t> recognise(LevelTurn& turn) const {
        auto ball = turn.screen.collider("Ball"), goal = turn.screen.collider("Goal");
        if (!ball || !goal) return std::nullopt;
        auto near = [&](eng::Vec2 seen, const game::MazeGrid& g, char c) {
            auto [x, y] = g.find(c);
            return (turn.screen.toScreen(game::mazeCellCentre(g, x, y)) - seen).length() < kBallSamePlacePixels;
        };
        for (std::size_t i = 0; i < mazes_->mazes.size(); ++i)
            if (near(*ball, mazes_->mazes[i], 'S') && near(*goal, mazes_->mazes[i], 'G')) return i;
        return std::nullopt;
    }

    std::optional<game::MazeGrids> mazes_;
    std::optional<std::size_t> shown_;
    std::size_t next_ = 0;
};

}  // namespace

void addMazePlayer(KindPlayers& players) { players.add(std::make_unique<MazePlayer>()); }

}  // namespace bot
