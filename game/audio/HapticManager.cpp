#include "game/audio/HapticManager.h"

#include "engine/core/World.h"
#include "game/boot/Scenes.h"
#include "game/save/DataManager.h"

namespace game {

HapticRequestChannelSO& HapticManager::channel() {
    if (!_playHaptic) _playHaptic = &world().assets().get<HapticRequestChannelSO>(channels::kPlayHaptic);
    return *_playHaptic;
}

void HapticManager::PlayHaptic(HapticPreset type) {
    DataManager* data = DataManager::I();
    if (!data || !data->SaveData().IsHapic) return;
    channel().RaiseEvent(type);
}

}  // namespace game
