// The device's vibrator: named preset patterns (how long, how strong) played on the first
// haptic or rumble device SDL finds, and always recorded with the frame they were played
// in, so tests and the debug overlay can see what the player would have felt. Playing on a
// machine without such a device only records.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct HapticPattern {
    std::string_view name;
    float seconds = 0;   // how long the motor runs
    float strength = 0;  // 0..1 of the motor's full force
};

class Haptics {
public:
    // The six presets phones offer: LightImpact, MediumImpact, HeavyImpact, RigidImpact,
    // Success and Failure.
    static std::span<const HapticPattern> presets();
    static const HapticPattern* find(std::string_view name);  // null for an unknown name

    struct Played {
        std::string preset;
        std::uint64_t frame = 0;
        bool operator==(const Played&) const = default;
    };

    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // Plays and records a preset; an unknown name logs one warning and plays nothing.
    bool play(std::string_view preset, std::uint64_t frame);
    const std::vector<Played>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }
    static constexpr std::size_t kMaxRecorded = 256;  // oldest entries go first

private:
    struct Device;
    std::unique_ptr<Device> device_;  // opened at the first play, when SDL runs
    std::vector<Played> played_;
};

}  // namespace eng
