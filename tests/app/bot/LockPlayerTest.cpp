// The bot's lock player on the real pad: it reads the path already drawn and continues it
// from its open end (a drag cut short by an advertisement leaves part of the path), and it
// does not draw over a path that has left the pattern.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/bot/KindPlayer.h"
#include "game/minigames/lock/LockControl.h"
#include "game/minigames/lock/LockDot.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/lock/LockScene.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

constexpr const char* kPattern = "6345210";

class LockPlayerTest : public minigame_test::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        content_ = std::filesystem::path(dataPath()) / "content";  // the test's own folder
        std::filesystem::create_directories(content_ / "minigames");
        std::ofstream(content_ / "minigames/lock.json") << R"({"patterns": [")" << kPattern << R"("]})";
        game::LockPatterns patterns;
        patterns.patterns = {kPattern};
        control_ = &game::buildLockPattern(world(), patterns);
        control_->Init(0, sessionResult());
        seconds(game::LockControl::kShowInterval * 7 + 0.1);  // the demonstration
        bot::addAllPlayers(players_);
    }

    eng::Vec3 dot(char c) { return control_->_lockDots[std::size_t(c - '0')]->transform().position(); }
    // A player's finger draws `path` and lifts.
    void drawByHand(const std::string& path) {
        press(dot(path[0]));
        frame();
        for (std::size_t i = 1; i < path.size(); ++i) slide(dot(path[i - 1]), dot(path[i]));
        release(dot(path.back()));
        frame();
    }
    // Lets the bot's lock player play for `s` seconds; what it reported, if anything.
    std::string botPlays(double s) {
        bot::BotScreen screen(world());
        bot::BotPointer pointer;
        bot::LevelTurn turn{game::TypeLevel::Lock, 0, 0, false, 0, screen, pointer, content_.string()};
        bot::KindPlayer* player = players_.find(game::TypeLevel::Lock);
        player->begin(turn);
        double start = world().clock().time();
        while (world().clock().time() - start < s && turn.failure.empty() && state() == game::StateGame::Playing) {
            double now = world().clock().realtimeSinceStartup();
            pointer.feed(now, world().input());
            turn.elapsed = world().clock().time() - start;
            if (!pointer.busy()) player->step(turn);
            pointer.feed(now, world().input());
            frame();
        }
        frames(5);
        return turn.failure;
    }

    std::filesystem::path content_;
    game::LockControl* control_ = nullptr;
    bot::KindPlayers players_;
};

// The path drawn by hand before the bot looks: none, the first dot, part of it (as a drag
// cut short by an advertisement leaves it), all but the last dot.
class LockPlayerContinues : public LockPlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LockPlayerContinues, FromTheOpenEndOfThePathAndWins) {
    std::string drawn = GetParam();
    if (!drawn.empty()) drawByHand(drawn);
    ASSERT_EQ(control_->DrawnPass(), drawn);
    EXPECT_EQ(botPlays(10), "");
    EXPECT_EQ(control_->DrawnPass(), kPattern);
    EXPECT_EQ(state(), game::StateGame::GameWin);
}

INSTANTIATE_TEST_SUITE_P(DrawnBefore, LockPlayerContinues, ::testing::Values("", "6", "634", "634521"));

TEST_F(LockPlayerTest, APathOffThePatternIsNotDrawnOverButReloaded) {
    drawByHand("637");  // 3 -> 7 leaves the pattern
    std::string failure = botPlays(10);
    EXPECT_EQ(control_->DrawnPass(), "637") << "the bot drew on a path that can no longer win";
    EXPECT_NE(failure.find("reload"), std::string::npos) << failure;  // this pad has no in-game bar
}

}  // namespace
