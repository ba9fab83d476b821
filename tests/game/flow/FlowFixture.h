// A gameplay scene wired by hand for session and dispatch tests: the catalogue (a rotation
// of the 21 mini-game kinds in designer order and five special levels), GamePlayManager
// with its channels, GamePlayController, the recording fakes and a test starter for every
// kind. Channel raises are journalled next to the fakes' calls.
#pragma once

#include "game/events/HapticRequestChannelSO.h"
#include "game/events/SoundRequestChannelSO.h"
#include "game/events/VoidEventChannelSO.h"
#include "game/flow/EventManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/LevelConfigs.h"
#include "game/flow/Static.h"
#include "tests/game/flow/FlowFakes.h"
#include "tests/support/TestWorld.h"

namespace flow_fakes {

inline game::LevelCatalogue designerCatalogue() {
    using game::TypeLevel;
    game::LevelCatalogue c;
    for (int k = 1; k < game::kTypeLevelCount; ++k) c.rotation.push_back(TypeLevel(k));
    c.special = {TypeLevel::Lock, TypeLevel::PullThePin, TypeLevel::Maze, TypeLevel::FastTap, TypeLevel::Memorize};
    return c;
}

class FlowTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        fakes.install(world());
        makeScene("Gameplay");
        configs = &make("LevelConfigs").addComponent<game::LevelConfigs>();
        configs->Configure(designerCatalogue(), world().assets());
        manager = &make("GamePlayManager").addComponent<game::GamePlayManager>();
        manager->_onGameStart = &channel("GameStart");
        manager->_onGameEnd = &channel("GameEnd");
        manager->_onGameRevive = &channel("GameRevive");
        manager->_onGameReload = &channel("GameReload");
        manager->_playSound = &world().assets().get<game::SoundRequestChannelSO>("PlaySFX");
        manager->_playHaptic = &world().assets().get<game::HapticRequestChannelSO>("PlayHaptic");
        controller = &make("GamePlayController").addComponent<game::GamePlayController>();
        std::vector<game::TypeLevel> kinds;
        for (int k = 0; k < game::kTypeLevelCount; ++k) kinds.push_back(game::TypeLevel(k));
        registerTestKinds(world(), fakes.journal, kinds);
        for (const char* name : {"GameStart", "GameEnd", "GameRevive", "GameReload"})
            listening.push_back(channel(name).OnEventRaised.add([this, name] { fakes.journal.push_back(name); }));
        sounds = manager->_playSound->OnEventRaised.add([this](game::TypeSound s) {
            fakes.journal.push_back(s == game::TypeSound::SFX_Win ? "sound SFX_Win"
                                    : s == game::TypeSound::SFX_Lose ? "sound SFX_Lose" : "sound other");
        });
        haptics = manager->_playHaptic->OnEventRaised.add([this](game::HapticPreset p) {
            fakes.journal.push_back(p == game::HapticPreset::HeavyImpact ? "haptic HeavyImpact" : "haptic other");
        });
    }

    game::VoidEventChannelSO& channel(const char* name) {
        return world().assets().get<game::VoidEventChannelSO>(name);
    }

    // Starts the session at `level` (its first frame runs InitGame and StartGame), then
    // reports the scene ready, which starts the level.
    void play(int level, int levelSpecial = 0) {
        fakes.progress->level = level;
        fakes.progress->levelSpecial = levelSpecial;
        frame();
        game::EventManager::OnGameReady().raise();
    }
    TestLevel& level() { return *currentLevel(world()); }
    Journal& journal() { return fakes.journal; }

    Fakes fakes;
    game::LevelConfigs* configs = nullptr;
    game::GamePlayManager* manager = nullptr;
    game::GamePlayController* controller = nullptr;
    std::vector<eng::Multicast<>::Connection> listening;
    eng::Multicast<game::TypeSound>::Connection sounds;
    eng::Multicast<game::HapticPreset>::Connection haptics;
};

}  // namespace flow_fakes
