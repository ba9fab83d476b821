#include "game/audio/SoundCues.h"

#include <initializer_list>
#include <string>

#include "engine/core/AssetRegistry.h"
#include "game/audio/AudioConfigurationSO.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {

struct CueEntry {
    TypeSound kind;
    const char* name;
    std::initializer_list<const char*> clips;  // interchangeable takes
};

const CueEntry kCues[] = {
    {TypeSound::SFX_Click, "SFX_Click", {"click_1.wav", "click_2.wav"}},
    {TypeSound::SFX_Win, "SFX_Win", {"win.wav"}},
    {TypeSound::SFX_Lose, "SFX_Lose", {"lose.wav"}},
    {TypeSound::SFX_Switch, "SFX_Switch", {"switch.wav"}},
    {TypeSound::SFX_Pop, "SFX_Pop", {"pop_1.wav", "pop_2.wav", "pop_3.wav"}},
    {TypeSound::SFX_SendMessage, "SFX_SendMessage", {"send.wav"}},
    {TypeSound::SFX_ReceiveMessage, "SFX_ReceiveMessage", {"receive.wav"}},
};

}  // namespace

void useDefaultSoundCues(SoundManager& manager, eng::AssetRegistry& assets) {
    for (const CueEntry& e : kCues) {
        auto& cue = assets.get<AudioCueSO>(std::string("Cue_") + e.name);
        if (cue._audioClipGroups.empty()) {
            AudioClipsGroup group;
            for (const char* clip : e.clips) group.audioClips.push_back({clip});
            cue._audioClipGroups.push_back(std::move(group));
        }
        manager._mapper[e.kind] = &cue;
    }
    manager._audioConfig = &assets.get<AudioConfigurationSO>("SFX_Flat");
    manager._audioConfig->SpatialBlend = 0;
    manager._audioConfig_3D = &assets.get<AudioConfigurationSO>("SFX_3D");
}

}  // namespace game
