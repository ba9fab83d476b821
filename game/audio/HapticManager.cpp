/*
 * Sends presets through the request channel and plays what arrives there on the device. Only the
 * channel handler touches the vibrator, so requests raised elsewhere take the same path.
 */
#include "game/audio/HapticManager.h"

#include "engine/core/World.h"
#include "game/events/ChannelNames.h"
#include "game/save/DataManager.h"

namespace game {

namespace {

// Without a DataManager the answer is off.
bool hapticsOn() {
    DataManager* data = DataManager::I();
    return data && data->SaveData().IsHapic;
}

}  // namespace

std::string_view hapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::RigidImpact: return "RigidImpact";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Failure: return "Failure";
    }
    // Reached only by a value outside the listed presets, such as a cast number.
    return "";
}

HapticRequestChannelSO& HapticManager::channel() {
    // Looked up once and kept; a channel assigned beforehand wins.
    if (!_playHaptic) _playHaptic = &world().assets().get<HapticRequestChannelSO>(channels::kPlayHaptic);
    return *_playHaptic;
}

void HapticManager::onEnable() {
    requests_ = channel().OnEventRaised.add([this](HapticPreset p) { playOnDevice(p); });
}

void HapticManager::PlayHaptic(HapticPreset type) {
    if (!hapticsOn()) return;
    channel().RaiseEvent(type);
}

void HapticManager::playOnDevice(HapticPreset type) {
    // Checked again because a request raised directly on the channel never passed through
    // PlayHaptic.
    if (!hapticsOn()) return;
    world().platform().haptics().play(hapticPresetName(type), world().clock().frameCount());
}

}  // namespace game
