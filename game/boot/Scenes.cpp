/*
 * Builds the objects of each scene in code and registers one builder per scene name. Objects in
 * different scenes hold no pointers to each other here; they meet through channels and records
 * fetched by name from the world's assets, so both ends of a link must use the same name. Several
 * components subscribe when enabled, so their object is made inactive, wired, and only then
 * activated. registerGameScenes has to run before a scene is loaded, since it supplies the
 * builders and the default services.
 */
#include "game/boot/Scenes.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsSetup.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/AudioCueEventChannelSO.h"
#include "game/audio/AudioManager.h"
#include "game/audio/HapticManager.h"
#include "game/boot/MusicPlayer.h"
#include "game/audio/SoundCues.h"
#include "game/audio/SoundEmitterPool.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundTable.h"
#include "game/events/BoolEventChannelSO.h"
#include "game/boot/BootVisuals.h"
#include "game/flow/ContentFolder.h"
#include "game/events/FadeChannelSO.h"
#include "game/boot/FadeManager.h"
#include "game/boot/GameSceneSO.h"
#include "game/events/HapticRequestChannelSO.h"
#include "game/boot/InitializationLoader.h"
#include "game/events/InputEventChannelSO.h"
#include "game/events/LoadEventChannelSO.h"
#include "game/boot/LoadingScreenManager.h"
#include "game/boot/SceneLoader.h"
#include "game/events/SoundRequestChannelSO.h"
#include "game/boot/SpinningUI.h"
#include "game/events/VoidEventChannelSO.h"
#include "game/flow/GameConfigs.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/LevelCatalogueSO.h"
#include "game/flow/LevelConfigs.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/flow/Services.h"
#include "game/input/GameInputController.h"
#include "game/save/DataManager.h"
#include "game/save/DataManagerProgress.h"
#include "game/ui/GameplayPanels.h"
#include "game/ui/UIManagerService.h"

namespace game {

namespace {

// The name serves as both the asset key and the scene to load: "Gameplay" fetches the record
// "Gameplay" and stores that name in its reference. Type and name are written on every call, so
// the three builders that ask for the gameplay record may run in any order and each finds it
// filled in.
template <class Record>
Record& sceneRecord(eng::World& w, const char* sceneName, GameSceneType type) {
    auto& r = w.assets().get<Record>(sceneName);
    r.sceneType = type;
    r.sceneReference.sceneName = sceneName;
    return r;
}

VoidEventChannelSO& voidChannel(eng::World& w, const char* name) {
    return w.assets().get<VoidEventChannelSO>(name);
}

// The load channel carries the same name as the one given to SceneLoader in
// buildPersistentManagers, which is what connects the first scene to the loader in the second.
void buildInitialization(eng::World& w, eng::Scene&) {
    auto& loader = w.createObject("InitializationLoader").addComponent<InitializationLoader>();
    loader._managersScene =
        &sceneRecord<PersistentManagersSO>(w, scenes::kPersistentManagers, GameSceneType::PersistentManagers);
    loader._gamePlayScene = &sceneRecord<GameplaySO>(w, scenes::kGameplay, GameSceneType::Gameplay);
    loader._loadEventChannelSO = &w.assets().get<LoadEventChannelSO>(channels::kLoadGamePlay);
}

// The manager sits on the root and toggles only the child that holds the view. If it switched off
// its own object, its onDisable would disconnect it from the channel and no later request could
// show the screen again.
void buildLoadingScreen(eng::World& w) {
    auto& root = w.createObject("LoadingScreen");
    root.setActive(false);  // wire the fields before it subscribes
    auto& ui = w.createObject("LoadingInterface", &root);
    // The spinner's rectComponent is left empty, so it turns the object it is added to, the one
    // buildLoadingScreenView returns.
    buildLoadingScreenView(w, ui).addComponent<SpinningUI>();
    ui.setActive(false);  // shown on request only
    auto& manager = root.addComponent<LoadingScreenManager>();
    manager._ToggleLoadingScreen = &w.assets().get<BoolEventChannelSO>(channels::kToggleLoadingScreen);
    manager.loadingInterface = ui.handle();
    root.setActive(true);
}

// The audio manager lives as long as the app; a runner may have installed the sound
// device already, else the world mixes silently.
void buildAudioManager(eng::World& w) {
    eng::AudioSystem::install(w);
    w.services().getOrCreate<eng::AudioClipLibrary>().setFolder(
        w.assets().get<ContentFolderSO>(ContentFolderSO::kAssetName).file("audio"));
    auto& pool = w.assets().get<SoundEmitterPoolSO>("SoundEmitterPool");
    // The pool gets its factory before the manager is activated, because activation starts the
    // prewarming that draws on the pool.
    pool._factory = &w.assets().get<SoundEmitterFactorySO>("SoundEmitterFactory");
    auto& obj = w.createObject("AudioManager");
    obj.setActive(false);  // wire the fields before it prewarms and listens
    auto& manager = obj.addComponent<AudioManager>();
    manager._pool = &pool;
    manager._SFXEventChannel = &w.assets().get<AudioCueEventChannelSO>(SoundManager::kSfxCueChannel);
    // MusicPlayer raises this same channel, so the gameplay scene can ask for music without
    // knowing the manager that lives in another scene.
    manager._musicEventChannel = &w.assets().get<AudioCueEventChannelSO>(channels::kPlayMusic);
    manager._soundSettingEventChannel = &w.assets().get<BoolEventChannelSO>(channels::kSoundSetting);
    manager._musicSettingEventChannel = &w.assets().get<BoolEventChannelSO>(channels::kMusicSetting);
    manager._masterSoundSettingEventChannel = &w.assets().get<BoolEventChannelSO>(channels::kMasterSoundSetting);
    obj.setActive(true);
}

// A null table means no sound table could be read; the record's musicTrack is then left as it was
// and the player is still built. The player subscribes while the scene is being built, and
// SceneLoader raises scene-ready only at the end of its ready sequence, so the player is listening
// by then.
void buildMusicPlayer(eng::World& w, const SoundTable* table) {
    auto& obj = w.createObject("MusicPlayer");
    obj.setActive(false);
    auto& player = obj.addComponent<MusicPlayer>();
    // This is the record SceneLoader also holds, so the track is stored with the scene and not in
    // the player.
    auto& record = sceneRecord<GameplaySO>(w, scenes::kGameplay, GameSceneType::Gameplay);
    if (table) record.musicTrack = musicCue(w.assets(), *table, scenes::kGameplay);
    player._thisSceneSO = &record;
    player._onSceneReady = &voidChannel(w, channels::kSceneReady);
    player._playMusicOn = &w.assets().get<AudioCueEventChannelSO>(channels::kPlayMusic);
    player._audioConfig = &musicConfig(w.assets());
    obj.setActive(true);
}

void buildPersistentManagers(eng::World& w, eng::Scene&) {
    auto& obj = w.createObject("SceneLoader");
    obj.setActive(false);  // wire the fields before it subscribes
    auto& loader = obj.addComponent<SceneLoader>();
    loader._gameplayScene = &sceneRecord<GameplaySO>(w, scenes::kGameplay, GameSceneType::Gameplay);
    loader._loadGamePlay = &w.assets().get<LoadEventChannelSO>(channels::kLoadGamePlay);
    loader._coldStartupLocation = &w.assets().get<LoadEventChannelSO>(channels::kColdStartupLocation);
    // GamePlayManager in the gameplay scene is given this same channel, which links a reload asked
    // for there to the loader here.
    loader._reloadGame = &voidChannel(w, channels::kGameReload);
    loader._toggleLoadingScreen = &w.assets().get<BoolEventChannelSO>(channels::kToggleLoadingScreen);
    loader._fadeRequestChannel = &w.assets().get<FadeChannelSO>(channels::kFadeRequest);
    loader._onSceneReady = &voidChannel(w, channels::kSceneReady);
    obj.setActive(true);

    buildLoadingScreen(w);

    // The overlay and the loader share the fade channel, so the loader never touches the image.
    // The image is created while the overlay is inactive, so FadeManager already has it when it is
    // enabled.
    auto& overlay = w.createObject("FadeOverlay");
    overlay.setActive(false);
    auto& fade = overlay.addComponent<FadeManager>();
    fade._fadeChannelSO = &w.assets().get<FadeChannelSO>(channels::kFadeRequest);
    fade._imageComponent = buildFadeOverlayImage(w, overlay).handle<eng::Image>();
    overlay.setActive(true);

    w.createObject("DataManager").addComponent<DataManager>();
    buildAudioManager(w);
    buildAdsManagers(w);
}

// Runs again on every reload, so whatever must outlast a level has to live in the world's assets
// or services, not in the objects made here.
void buildGameplay(eng::World& w, eng::Scene&) {
    auto& camera = w.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<eng::Camera>().backgroundColor = eng::Color::rgb(0xF3F0FA);

    auto& configs = w.createObject("LevelConfigs").addComponent<LevelConfigs>();
    auto& folder = w.assets().get<ContentFolderSO>(ContentFolderSO::kAssetName);
    auto& catalogue = w.assets().get<LevelCatalogueSO>(LevelCatalogueSO::kAssetName);
    // If the catalogue can't be loaded, Load gives null, the configs stay unconfigured and the
    // rest of the scene is still built.
    if (const LevelCatalogue* c = catalogue.Load(folder.file("levels.json"))) configs.Configure(*c, w.assets());
    w.createObject("GameConfigs").addComponent<GameConfigs>();

    auto& manager = w.createObject("GamePlayManager").addComponent<GamePlayManager>();
    manager._onGameStart = &voidChannel(w, channels::kGameStart);
    manager._onGameEnd = &voidChannel(w, channels::kGameEnd);
    manager._onGameRevive = &voidChannel(w, channels::kGameRevive);
    manager._onGameReload = &voidChannel(w, channels::kGameReload);
    manager._playSound = &w.assets().get<SoundRequestChannelSO>(channels::kPlaySFX);
    manager._playHaptic = &w.assets().get<HapticRequestChannelSO>(channels::kPlayHaptic);

    auto& controller = w.createObject("GamePlayController").addComponent<GamePlayController>();
    // The haptic and sound managers take their channels from the GamePlayManager's fields, so its
    // channels must be assigned above before these lines copy them.
    w.createObject("HapticManager").addComponent<HapticManager>()._playHaptic = manager._playHaptic;
    auto& sounds = w.createObject("SoundManager").addComponent<SoundManager>();
    sounds._playSFXRequests = manager._playSound;
    // The service is an optional that starts empty. The first successful read fills it and later
    // builds of the scene reuse it; a failed read leaves it empty, so the next build tries again.
    auto& soundTable = w.services().getOrCreate<std::optional<SoundTable>>();  // read once per run
    if (!soundTable) soundTable = loadContent<SoundTable>(w, SoundTable::kFile);
    if (soundTable) useSoundCues(sounds, w.assets(), *soundTable);
    // The player builder receives a pointer into the stored table, or null when there is none, and
    // uses it only during the call.
    buildMusicPlayer(w, soundTable ? &*soundTable : nullptr);

    auto& input = w.createObject("GameInput");
    input.setActive(false);
    auto& reader = input.addComponent<GameInputController>();
    reader._inputEventChannel = &w.assets().get<InputEventChannelSO>(channels::kInput);
    reader._onGameStart = &voidChannel(w, channels::kGameStart);
    reader._onGameEnd = &voidChannel(w, channels::kGameEnd);
    reader._onGameRevive = &voidChannel(w, channels::kGameRevive);
    input.setActive(true);

    ui::buildGameplayPanels(w);
    // Only the kind about to be played is built; dispatch builds another if the record changes.
    if (const LevelInfoSO* record = controller.RecordToPlay()) levelKinds(w).Build(w, record->TypeLevel);
}

}  // namespace

// Nothing is built here: the builders are only stored and run when their scene is loaded. A
// service that a test or tool wants to keep must be installed before this call, because the
// defaults are added only where none is found.
void registerGameScenes(eng::World& world) {
    // The save record backs the session unless a test or tool has put another in place.
    if (!findService<IProgressRecord>(world)) installService<IProgressRecord>(world, std::make_shared<DataManagerProgress>());
    // Likewise the gameplay scene's UI manager serves the session's result panels.
    if (!findService<IResultScreens>(world)) installService<IResultScreens>(world, std::make_shared<ui::UIManagerService>());
    world.scenes().registerScene(scenes::kInitialization, buildInitialization);
    world.scenes().registerScene(scenes::kPersistentManagers, buildPersistentManagers);
    world.scenes().registerScene(scenes::kGameplay, buildGameplay);
}

}  // namespace game
