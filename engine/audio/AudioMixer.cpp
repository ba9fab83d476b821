/*
 * Keeps a tree of volume groups as a flat list in which each group holds its parent's index.
 * Parameters are names bound to a group index, and setFloat and getFloat go through them to the
 * group's decibels. A parent is in the list before its children and no group is removed, so
 * indices stay valid and every walk up the tree ends at Master.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

// -20 dB gives 0.1 and 0 dB gives 1; anything above 20 dB is held at a gain of 10.
float decibelsToGain(float decibels) {
    if (!(decibels > AudioMixer::kSilenceDb)) return 0;  // NaN counts as silence too
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

AudioMixer::AudioMixer() {
    // Added directly because addGroup needs an existing parent, and first so that its index is
    // kMaster.
    groups_.push_back({"Master", -1});
    addGroup("Music", "Master");
    addGroup("SFX", "Master");
    exposeParameter("MasterVolume", "Master");
    exposeParameter("MusicVolume", "Music");
    exposeParameter("SFXVolume", "SFX");
}

int AudioMixer::addGroup(std::string name, std::string_view parent) {
    int p = findGroup(parent);
    if (p < 0 || findGroup(name) >= 0 || name.empty() || int(groups_.size()) >= kMaxGroups) return -1;
    groups_.push_back({std::move(name), p});
    return int(groups_.size()) - 1;
}

int AudioMixer::findGroup(std::string_view name) const {
    if (name.empty()) return kMaster;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return int(i);
    return -1;
}

bool AudioMixer::isUnder(int group, int ancestor) const {
    for (int g = group; g >= 0; g = groups_[std::size_t(g)].parent)
        if (g == ancestor) return true;
    return false;
}

bool AudioMixer::exposeParameter(std::string parameter, std::string_view group) {
    int g = findGroup(group);
    if (g < 0) return false;
    // Exposing a name again rebinds it, so names stay unique. An unknown group has already
    // returned, leaving the old binding in place.
    removeParameter(parameter);
    parameters_.push_back({std::move(parameter), g});
    return true;
}

void AudioMixer::removeParameter(std::string_view parameter) {
    std::erase_if(parameters_, [&](const Parameter& p) { return p.name == parameter; });
}

bool AudioMixer::hasParameter(std::string_view parameter) const { return this->parameter(parameter) != nullptr; }

const AudioMixer::Parameter* AudioMixer::parameter(std::string_view name) const {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    const Parameter* p = this->parameter(parameter);
    if (!p) return false;
    // NaN and infinities, positive infinity included, are stored as silence.
    groups_[std::size_t(p->group)].decibels = std::isfinite(decibels) ? decibels : kSilenceDb;
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
    const Parameter* p = this->parameter(parameter);
    if (!p) return false;
    decibels = groups_[std::size_t(p->group)].decibels;
    return true;
}

float AudioMixer::effectiveGain(int group) const {
    float gain = 1;
    // With SFX and Master both at -20 dB, SFX comes out at 0.1 * 0.1 = 0.01. One silent ancestor
    // makes the product 0.
    for (int g = group; g >= 0; g = groups_[std::size_t(g)].parent) gain *= decibelsToGain(groups_[std::size_t(g)].decibels);
    return gain;
}

}  // namespace eng
