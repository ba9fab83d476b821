/*
 * Plays a preset by finding its name in a fixed table, driving the rumble device if there is one,
 * and adding the play to a bounded record. The device search happens at the first play of a known
 * name, and its outcome is kept even when nothing was found. An unknown name returns before either
 * step.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/platform/Log.h"

namespace eng {

namespace {

constexpr std::array<HapticPattern, 6> kPresets{{
    {"LightImpact", 0.020f, 0.35f},
    {"MediumImpact", 0.035f, 0.60f},
    {"HeavyImpact", 0.050f, 1.00f},
    {"RigidImpact", 0.015f, 0.85f},
    {"Success", 0.120f, 0.55f},
    {"Failure", 0.250f, 0.80f},
}};

}  // namespace

// The first rumble-capable device, looked for once. Only when SDL is already running (a
// window or the runner's display), so tests and tools never start SDL for a vibration.
struct Haptics::Device {
    SDL_Haptic* haptic = nullptr;
    bool subsystem = false;

    Device() {
        // A zero argument asks for the mask of all running subsystems, so 0 back means that SDL is
        // not up.
        if (SDL_WasInit(0) == 0) return;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        // Remembered so that the destructor gives back only an init that succeeded.
        subsystem = true;
        for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            // Opening is not enough: a device that lacks rumble or fails its setup is closed again
            // and the next one is tried.
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) haptic = h;
            else if (h) SDL_HapticClose(h);
        }
    }
    ~Device() {
        if (haptic) SDL_HapticClose(haptic);
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    void rumble(const HapticPattern& p) {
        // SDL takes milliseconds: 0.250 seconds becomes 250.
        if (haptic) SDL_HapticRumblePlay(haptic, p.strength, Uint32(p.seconds * 1000));
    }
};

std::span<const HapticPattern> Haptics::presets() { return kPresets; }

const HapticPattern* Haptics::find(std::string_view name) {
    auto it = std::find_if(kPresets.begin(), kPresets.end(), [&](const HapticPattern& p) { return p.name == name; });
    return it == kPresets.end() ? nullptr : &*it;
}

Haptics::Haptics() = default;
Haptics::~Haptics() = default;

bool Haptics::play(std::string_view preset, std::uint64_t frame) {
    const HapticPattern* p = find(preset);
    if (!p) {
        log::warn("Haptics: unknown preset \"" + std::string(preset) + "\"");
        return false;
    }
    if (!device_) device_ = std::make_unique<Device>();
    device_->rumble(*p);
    // Making room before adding keeps the record at kMaxRecorded entries or fewer.
    if (played_.size() >= kMaxRecorded) played_.erase(played_.begin());
    played_.push_back({std::string(preset), frame});
    return true;
}

}  // namespace eng
