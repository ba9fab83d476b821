/*
 * Fetches cue and configuration assets by name from the registry and fills them from the sound
 * table. Effect cues are wired straight into the manager's mapper, while the music cue and its
 * configuration are handed back to the caller. Cues are filled only while they hold no clip
 * groups, whereas the configuration fields set here are written again at each call.
 */
#include "game/audio/SoundCues.h"

#include <string>

#include "engine/core/AssetRegistry.h"
#include "game/audio/AudioConfigurationSO.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundTable.h"

namespace game {

namespace {

void fill(AudioCueSO& cue, const std::vector<std::string>& clips) {
    if (!cue._audioClipGroups.empty()) return;  // made by an earlier load of the scene
    // All clips share one group: a kind listing click_1.wav and click_2.wav gets a single group of
    // two takes, not two groups.
    AudioClipsGroup group;
    for (const std::string& clip : clips) group.audioClips.push_back({clip});
    cue._audioClipGroups.push_back(std::move(group));
}

AudioConfigurationSO& flat(eng::AssetRegistry& assets, const char* name, const char* group) {
    auto& config = assets.get<AudioConfigurationSO>(name);
    config.OutputAudioMixerGroup = group;
    config.SpatialBlend = 0;
    return config;
}

}  // namespace

void useSoundCues(SoundManager& manager, eng::AssetRegistry& assets, const SoundTable& table) {
    for (const auto& [kind, clips] : table.effects) {
        auto& cue = assets.get<AudioCueSO>(std::string("Cue_") + typeSoundName(kind));
        fill(cue, clips);
        manager._mapper[kind] = &cue;
    }
    manager._audioConfig = &flat(assets, "SFX_Flat", "SFX");
    // Only the mixer group is set on this one; its spatial blend stays as the asset has it, where
    // flat() forces 0.
    manager._audioConfig_3D = &assets.get<AudioConfigurationSO>("SFX_3D");
    manager._audioConfig_3D->OutputAudioMixerGroup = "SFX";
}

AudioCueSO* musicCue(eng::AssetRegistry& assets, const SoundTable& table, const std::string& scene) {
    auto it = table.music.find(scene);
    if (it == table.music.end()) return nullptr;
    auto& cue = assets.get<AudioCueSO>("Music_" + scene);
    cue.looping = true;
    fill(cue, {it->second});
    return &cue;
}

AudioConfigurationSO& musicConfig(eng::AssetRegistry& assets) {
    auto& config = flat(assets, kMusicConfig, "Music");
    config._priorityLevel = PriorityLevel::Highest;
    return config;
}

}  // namespace game
