// The one entry point for vibrations. A preset is played on the device's vibrator only
// while the player's haptic switch is on, and the switch is read at every play, so turning
// it on or off takes effect at the next request. Requests travel on the haptic request
// channel (where the session also asks for its result haptics); the manager listens there.
#pragma once

#include <string_view>

#include "game/events/HapticRequestChannelSO.h"
#include "engine/base/Multicast.h"
#include "game/events/HapticPreset.h"
#include "game/flow/Singleton.h"

namespace game {

// The facility's name of each preset ("LightImpact", ...).
std::string_view hapticPresetName(HapticPreset preset);

class HapticManager : public Singleton<HapticManager> {
public:
    HapticRequestChannelSO* _playHaptic = nullptr;  // when empty, the world's kPlayHaptic channel

    // Nothing happens without a DataManager or with SaveData.IsHapic off.
    void PlayHaptic(HapticPreset type);

protected:
    void onEnable() override;
    void onDisable() override { requests_.disconnect(); }

private:
    HapticRequestChannelSO& channel();
    void playOnDevice(HapticPreset type);

    eng::Multicast<HapticPreset>::Connection requests_;
};

}  // namespace game
