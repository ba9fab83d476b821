// The one entry point for vibrations: plays a haptic preset only while the player's
// haptic switch is on. For now a preset is raised on the haptic request channel, where the
// platform side turns it into a vibration.
#pragma once

#include "game/boot/HapticRequestChannelSO.h"
#include "game/flow/HapticPreset.h"
#include "game/flow/Singleton.h"

namespace game {

class HapticManager : public Singleton<HapticManager> {
public:
    HapticRequestChannelSO* _playHaptic = nullptr;  // when empty, the world's kPlayHaptic channel

    // Nothing happens without a DataManager or with SaveData.IsHapic off.
    void PlayHaptic(HapticPreset type);

private:
    HapticRequestChannelSO& channel();
};

}  // namespace game
