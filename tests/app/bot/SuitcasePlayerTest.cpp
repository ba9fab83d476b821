// The bot's suitcase player when a full-screen advertisement cuts a drag short: the item
// lies where the finger was, and the player, told of the interruption, looks where each
// item is and packs the rest; without being told it would wait for ever.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/bot/KindPlayer.h"
#include "game/minigames/suitcase/DragController.h"
#include "game/minigames/suitcase/DragItem.h"
#include "engine/core/GameObject.h"
#include "game/minigames/suitcase/SuitcaseScene.h"
#include "game/minigames/suitcase/SuitcaseSet.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

class SuitcasePlayerTest : public minigame_test::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        content_ = std::filesystem::path(dataPath()) / "content";
        std::filesystem::create_directories(content_ / "minigames");
        std::filesystem::copy_file(GAME_SOURCE_DIR "/content/minigames/suitcase.json",
                                   content_ / "minigames/suitcase.json");
        std::string error;
        auto set = game::SuitcaseSet::Load((content_ / "minigames/suitcase.json").string(), error);
        ASSERT_TRUE(set) << error;
        world().random().seed(3);
        game::registerSuitcase(world());
        root_ = &game::buildSuitcase(world(), *set);
        root_->getComponent<game::DragController>()->_result = sessionResult();
        root_->setActive(true);
        bot::addAllPlayers(players_);
    }

    // The bot plays for `s` seconds; `cutAfter` seconds into its first drag the finger is
    // cancelled under it, as the platform does when an advertisement opens, and the player
    // is told when `tell`.
    std::string botPlays(double s, double cutAfter, bool tell) {
        bot::BotScreen screen(world());
        bot::BotPointer pointer;
        bot::LevelTurn turn{game::TypeLevel::SuitCase, 1, 0, false, 0, screen, pointer, content_.string()};
        bot::KindPlayer* player = players_.find(game::TypeLevel::SuitCase);
        player->begin(turn);
        double start = world().clock().time();
        std::optional<double> dragging;
        double coveredUntil = -1;  // real time the advertisement closes; < 0: none up
        bool cut = false, wasCut = false;
        while (world().clock().time() - start < s && turn.failure.empty() && state() == game::StateGame::Playing) {
            double now = world().clock().realtimeSinceStartup();
            if (dragging && !cut && now - *dragging >= cutAfter) {
                cut = true;
                world().input().touchCancel(0);
                wasCut = pointer.cancel();
                EXPECT_TRUE(wasCut);
                coveredUntil = now + 2;  // the advertisement is up for a while
            }
            if (coveredUntil >= 0 && now >= coveredUntil) {
                coveredUntil = -1;
                if (tell) player->interrupted(turn, wasCut);
            }
            pointer.feed(now, world().input());
            turn.elapsed = world().clock().time() - start;
            if (!pointer.busy() && coveredUntil < 0) {
                player->step(turn);
                if (!dragging && pointer.busy()) dragging = now;
            }
            pointer.feed(now, world().input());
            frame();
        }
        return turn.failure;
    }

    std::filesystem::path content_;
    eng::GameObject* root_ = nullptr;
    bot::KindPlayers players_;
};

TEST_F(SuitcasePlayerTest, ADragCutShortIsMadeAgainFromWhereTheItemLies) {
    EXPECT_EQ(botPlays(20, 0.4, true), "");
    EXPECT_EQ(state(), game::StateGame::GameWin);
}

TEST_F(SuitcasePlayerTest, UntoldThePlayerNeverPacksTheCutItem) {
    EXPECT_EQ(botPlays(20, 0.4, false), "");
    EXPECT_EQ(state(), game::StateGame::Playing);
}

}  // namespace
