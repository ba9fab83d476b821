// The shipped game booted with its shipped advertising settings: every built kind's title
// lies fully below the in-game top bar and clear of the "Ads start after" pill, measured
// in view pixels as a player sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/ads/AdsWarning.h"
#include "game/boot/Scenes.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/flow/TypeLevel.h"
#include "tests/support/TestWorld.h"

namespace {

class TitleLayoutTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        std::filesystem::copy_file(GAME_SOURCE_DIR "/content/sdk-settings.json", dataPath() + "/sdk-settings.json");
        eng::sdk::SdkInstallOptions sdk;
        sdk.contentDir = GAME_SOURCE_DIR "/content";
        sdk.headless = true;
        eng::sdk::SdkServices::install(world(), sdk);
        world().addSystem<eng::Physics2DWorld>(&world());
        world().addSystem<eng::EventSystem>(world());
        game::registerGame(world());
        world().scenes().loadSceneAsync(game::scenes::kInitialization);
        // The consent form and the app-open advertisement come first; play starts after them.
        for (int i = 0; i < 30 * 60 && !world().find("TopBar"); ++i) frame();
        seconds(1);
    }

    static eng::Rect screenRectOf(eng::GameObject& o) { return o.getComponent<eng::RectTransform>()->screenRect(); }
    void layOut() {
        for (auto* c : world().findObjectsOfType<eng::Canvas>()) c->updateLayout();
    }
};

struct KindTitle {
    game::TypeLevel kind;
    const char* title;
};

// Kinds whose title is fixed when they are built (the others show none, or set it as they play).
constexpr KindTitle kTitles[] = {
    {game::TypeLevel::PullThePin, "PULL THE PIN"},      {game::TypeLevel::CorrectDirection, "SORT THE CARDS"},
    {game::TypeLevel::Maze, "MAZE"},                    {game::TypeLevel::ChargeThePhone, "CHARGE THE PHONE"},
    {game::TypeLevel::SuitCase, "PACK THE SUITCASE"},   {game::TypeLevel::Lock, "WATCH THE PATTERN"},
    {game::TypeLevel::ChooseName, "WHO IS THIS?"},      {game::TypeLevel::CleanPicture, "WIPE THE PICTURE CLEAN"},
    {game::TypeLevel::AppPlace, "SORT THE APPS"},
};

eng::Text* titleUnder(eng::GameObject& root, const std::string& title) {
    std::vector<eng::Text*> texts;
    root.getComponentsInChildren<eng::Text>(texts, true);
    for (auto* t : texts)
        if (t->text() == title) return t;
    return nullptr;
}

TEST_F(TitleLayoutTest, EveryTitleLiesBelowTheTopBarAndClearOfTheAdsPill) {
    eng::GameObject* bar = world().find("TopBar");
    ASSERT_NE(bar, nullptr) << "the in-game panel is up";
    eng::GameObject* warningCanvas = world().find("AdsWarningCanvas");
    ASSERT_NE(warningCanvas, nullptr) << "the shipped settings show advertisements";
    auto* warning = warningCanvas->getComponentInChildren<game::AdsWarning>(true);
    ASSERT_NE(warning, nullptr);
    warning->gameObject().setActive(true);
    warning->Show();
    seconds(1);  // slid in
    layOut();
    eng::Rect barRect = screenRectOf(*bar);
    eng::Rect pill = screenRectOf(warning->gameObject());
    ASSERT_GT(pill.y + pill.h, 0) << "the pill is on screen";

    auto& kinds = game::levelKinds(world());
    for (const auto& k : kTitles) {
        SCOPED_TRACE(game::typeLevelName(k.kind));
        ASSERT_TRUE(kinds.Has(k.kind));
        eng::GameObject* root = kinds.Build(world(), k.kind);
        ASSERT_NE(root, nullptr);
        root->setActive(true);
        layOut();
        eng::Text* title = titleUnder(*root, k.title);
        ASSERT_NE(title, nullptr) << "no title \"" << k.title << "\"";
        eng::Rect r = screenRectOf(title->gameObject());
        // View pixels, y up: the title's top edge is under the bottom edges of both.
        EXPECT_LE(r.y + r.h, barRect.y) << k.title << " reaches into the top bar";
        EXPECT_LE(r.y + r.h, pill.y) << k.title << " lies under the ads pill";
        EXPECT_GE(r.y, 0) << k.title << " runs off the bottom of the screen";
        root->setActive(false);
    }
}

}  // namespace
