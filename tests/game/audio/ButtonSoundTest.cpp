// The shipped game booted on the silent backend, played by taps: the in-game settings
// button's click is heard in the effect group, and once the drop-down's sound switch is
// off the same button is silent there while the music plays on.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSetup.h"
#include "game/boot/Scenes.h"
#include "game/flow/EventManager.h"
#include "game/save/DataManager.h"
#include "tests/support/TestWorld.h"

namespace {

class ButtonSoundTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        // No advertisements and no consent form: nothing covers the buttons.
        std::filesystem::copy_file(GAME_SOURCE_DIR "/tests/app/expected/no-ads.sdk-settings.json",
                                   dataPath() + "/sdk-settings.json");
        eng::sdk::SdkInstallOptions sdk;
        sdk.contentDir = GAME_SOURCE_DIR "/content";
        sdk.headless = true;
        eng::sdk::SdkServices::install(world(), sdk);
        audio = &eng::AudioSystem::install(world(), {.output = eng::AudioOutput::Silent});
        world().addSystem<eng::Physics2DWorld>(&world());
        events = &world().addSystem<eng::EventSystem>(world());
        game::registerGame(world());
        ready_ = game::EventManager::OnGameReady().add([this] { ready = true; });
        world().scenes().loadSceneAsync(game::scenes::kInitialization);
        for (int i = 0; i < 15 * 60 && !ready; ++i) frame();
        ASSERT_TRUE(ready);
        seconds(1);
    }

    // The centre of the active button on the object `name` (whose parent is `parent`, when
    // given), checked to be what a press there reaches.
    eng::Vec2 buttonAt(std::string_view name, std::string_view parent = {}) {
        for (auto* b : world().findObjectsOfType<eng::Button>()) {
            eng::GameObject& o = b->gameObject();
            if (!b->isActiveAndEnabled() || o.name() != name) continue;
            if (!parent.empty() && (!o.parent() || o.parent()->name() != parent)) continue;
            eng::Vec2 at = o.getComponent<eng::RectTransform>()->screenRect().center();
            auto hit = events->raycastUi(at);
            eng::GameObject* h = hit ? hit->object.get() : nullptr;
            EXPECT_TRUE(h && (h == &o || h->isChildOf(o))) << "a press on \"" << name << "\" is covered";
            return at;
        }
        ADD_FAILURE() << "no active button \"" << name << "\"";
        return {};
    }
    void tap(eng::Vec2 at) {
        touchDown(at);
        frame();
        touchUp(at);
        frame();
    }
    // The effect group's energy over the half second after a tap at `at`.
    double sfxEnergyAfterTap(eng::Vec2 at) {
        audio->takeEnergy("SFX");
        tap(at);
        seconds(0.5);
        return audio->takeEnergy("SFX");
    }

    eng::AudioSystem* audio = nullptr;
    eng::EventSystem* events = nullptr;
    bool ready = false;
    eng::Multicast<>::Connection ready_;
};

TEST_F(ButtonSoundTest, TheSettingsClickIsHeardUntilTheSoundSwitchIsTurnedOff) {
    eng::Vec2 settings = buttonAt("Settings");
    // The chat's first messages arrive with their sound; the press comes once they are done.
    double quiet = -1;
    for (int i = 0; i < 20 && quiet != 0; ++i) {
        seconds(0.5);
        quiet = audio->takeEnergy("SFX");
    }
    ASSERT_EQ(quiet, 0) << "the effect group never fell quiet";
    double click = sfxEnergyAfterTap(settings);  // opens the drop-down
    std::printf("SFX energy after the press: %.3g\n", click);
    EXPECT_GT(click, 1.0) << "the click is heard";

    ASSERT_TRUE(game::DataManager::I()->SaveData().IsSound);
    tap(buttonAt("Track", "Sound"));
    ASSERT_FALSE(game::DataManager::I()->SaveData().IsSound) << "the tap reached the sound switch";
    seconds(0.5);
    audio->takeEnergy("Music");
    double muted = sfxEnergyAfterTap(settings);  // closes the drop-down
    double music = audio->takeEnergy("Music");
    std::printf("SFX energy with the sound off: %.3g; music meanwhile: %.3g\n", muted, music);
    EXPECT_EQ(muted, 0);
    EXPECT_GT(music, 0) << "the sound switch leaves the music alone";
}

}  // namespace
