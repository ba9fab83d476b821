// The mixer the game routes its sources through: a tree of groups under "Master" (by
// default "Music" and "SFX" below it) and named float parameters in decibels, each the
// volume of one group. A parameter may be missing: setting or reading one that is not
// exposed answers false and changes nothing. Lives on the main thread; the mixing thread
// sees only the effective linear gain of each group (AudioSystem publishes it).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioMixer {
public:
    static constexpr int kMaxGroups = 8;
    static constexpr int kMaster = 0;
    static constexpr float kSilenceDb = -80;  // at or below this a group is silent

    // Master, Music and SFX, with "MasterVolume", "MusicVolume" and "SFXVolume" at 0 dB.
    AudioMixer();

    // A new group under `parent`; its index, or -1 when the name is taken, the parent
    // unknown or the mixer full.
    int addGroup(std::string name, std::string_view parent);
    int findGroup(std::string_view name) const;  // -1 when unknown; empty means Master
    int groupCount() const { return int(groups_.size()); }
    const std::string& groupName(int group) const { return groups_[std::size_t(group)].name; }
    int parentGroup(int group) const { return groups_[std::size_t(group)].parent; }  // -1 for Master
    bool isUnder(int group, int ancestor) const;  // a group is under itself

    // Exposes `parameter` as the volume of `group` (0 dB). False when the group is unknown.
    bool exposeParameter(std::string parameter, std::string_view group);
    void removeParameter(std::string_view parameter);
    bool hasParameter(std::string_view parameter) const;

    bool setFloat(std::string_view parameter, float decibels);
    bool getFloat(std::string_view parameter, float& decibels) const;

    // The group's gain times its ancestors' gains, as a linear factor.
    float effectiveGain(int group) const;

private:
    struct Group {
        std::string name;
        int parent;  // -1 for Master
        float decibels = 0;
    };
    struct Parameter {
        std::string name;
        int group;
    };
    const Parameter* parameter(std::string_view name) const;

    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
};

float decibelsToGain(float decibels);

}  // namespace eng
