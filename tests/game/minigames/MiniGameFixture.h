// A gameplay scene for the scene mini-games: the session (GamePlayManager, playing after
// the first frame), the save record (for the haptic switch), the haptic and sound facades
// with their channels journalled, and helpers that start a kind through the level kind
// registry (its contributor builds the scene, its starter starts it) and touch world
// points through the main camera.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"
#include "game/events/ChannelNames.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/flow/Static.h"
#include "game/save/DataManager.h"
#include "tests/game/flow/FlowFakes.h"
#include "tests/support/TestWorld.h"

namespace minigame_test {

class MiniGameTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        fakes.install(world());
        makeScene("Gameplay");
        data = &make("DataManager").addComponent<game::DataManager>();
        manager = &make("GamePlayManager").addComponent<game::GamePlayManager>();
        make("HapticManager").addComponent<game::HapticManager>();
        make("SoundManager").addComponent<game::SoundManager>();
        haptics_ = world().assets().get<game::HapticRequestChannelSO>(game::channels::kPlayHaptic).OnEventRaised.add(
            [this](game::HapticPreset p) { hapticLog.push_back(p); });
        sounds_ = world().assets().get<game::SoundRequestChannelSO>(game::channels::kPlaySFX).OnEventRaised.add(
            [this](game::TypeSound s) { soundLog.push_back(s); });
        frame();  // the session starts: Playing
    }

    game::LevelKindRegistrySO& registry() {
        return world().assets().get<game::LevelKindRegistrySO>(game::LevelKindRegistrySO::kAssetName);
    }
    // Where a level built alone reports its end: the session, as dispatch wires it.
    game::LevelResult sessionResult() {
        return {[this] { manager->GameWin(); }, [this] { manager->GameOver(); }};
    }

    // Builds `kind` through the registry and starts it with `counter`, its end reported to
    // the session as dispatch does.
    void startKind(game::TypeLevel kind, int counter) {
        auto& info = world().assets().get<game::LevelInfoSO>("test level");
        info.TypeLevel = kind;
        ASSERT_TRUE(registry().Start(game::LevelStart{world(), info, counter, false, sessionResult()}));
    }

    game::StateGame state() const { return manager->StateGame; }
    int hapticsOf(game::HapticPreset p) const {
        int n = 0;
        for (auto h : hapticLog) n += h == p;
        return n;
    }

    eng::Vec2 screen(eng::Vec3 worldPoint) {
        eng::Camera* cam = eng::Camera::main(world());
        EXPECT_NE(cam, nullptr);
        return cam ? cam->worldToScreenPoint(worldPoint) : eng::Vec2{};
    }
    void press(eng::Vec3 p) { touchDown(screen(p)); }
    void moveTo(eng::Vec3 p) { touchMove(screen(p)); }
    void release(eng::Vec3 p) { touchUp(screen(p)); }
    // Moves the held finger in straight steps of about `step` world units, a frame each.
    void slide(eng::Vec3 from, eng::Vec3 to, float step = 0.1f) {
        int n = std::max(1, int(eng::Vec3::distance(from, to) / step));
        for (int i = 1; i <= n; ++i) {
            moveTo(eng::Vec3::lerp(from, to, float(i) / float(n)));
            frame();
        }
    }

    flow_fakes::Fakes fakes;
    game::DataManager* data = nullptr;
    game::GamePlayManager* manager = nullptr;
    std::vector<game::HapticPreset> hapticLog;
    std::vector<game::TypeSound> soundLog;

private:
    eng::Multicast<game::HapticPreset>::Connection haptics_;
    eng::Multicast<game::TypeSound>::Connection sounds_;
};

}  // namespace minigame_test
