// The bot's pull-the-pin player: it waits for the puzzle to come on screen (the level starts
// only after the loading screen's fade) instead of judging an empty screen, then wins it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/bot/KindPlayer.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/minigames/pullpin/PullThePin.h"
#include "game/minigames/pullpin/PullThePinScene.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

class PullThePinPlayerTest : public minigame_test::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        content_ = std::filesystem::path(dataPath()) / "content";
        std::filesystem::create_directories(content_ / "minigames");
        std::filesystem::copy_file(GAME_SOURCE_DIR "/content/minigames/pullpin.json",
                                   content_ / "minigames/pullpin.json");
        std::string error;
        auto puzzles = game::PinPuzzles::Load((content_ / "minigames/pullpin.json").string(), error);
        ASSERT_TRUE(puzzles) << error;
        game_ = &game::buildPullThePin(world(), *puzzles);
        bot::addAllPlayers(players_);
    }

    // Lets the bot's player play for `s` seconds, starting the puzzle after `startAfter`
    // seconds; what it reported, if anything.
    std::string botPlays(double s, double startAfter) {
        bot::BotScreen screen(world());
        bot::BotPointer pointer;
        bot::LevelTurn turn{game::TypeLevel::PullThePin, 1, 0, false, 0, screen, pointer, content_.string()};
        bot::KindPlayer* player = players_.find(game::TypeLevel::PullThePin);
        player->begin(turn);
        double start = world().clock().time();
        bool started = false;
        while (world().clock().time() - start < s && turn.failure.empty() && state() == game::StateGame::Playing) {
            if (!started && world().clock().time() - start >= startAfter) {
                game_->Init(0, sessionResult());
                started = true;
            }
            double now = world().clock().realtimeSinceStartup();
            pointer.feed(now, world().input());
            turn.elapsed = world().clock().time() - start;
            if (!pointer.busy()) player->step(turn);
            pointer.feed(now, world().input());
            frame();
        }
        return turn.failure;
    }

    std::filesystem::path content_;
    game::PullThePin* game_ = nullptr;
    bot::KindPlayers players_;
};

TEST_F(PullThePinPlayerTest, WaitsForThePuzzleToShowThenWinsIt) {
    EXPECT_EQ(botPlays(10, 0.6), "");
    EXPECT_EQ(state(), game::StateGame::GameWin);
}

}  // namespace
