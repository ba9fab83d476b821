/*
 * Keeps the settings of one clip's playback on the main thread and copies the whole block to a
 * mixer voice when part of it changes. Setters such as setVolume() edit settings_ and then call
 * publish(), which does nothing unless the source still holds its voice; play() acquires one and
 * stop() gives it back. The system may lend the voice to another owner without notice, so
 * ownership is checked again at each use. The mixer moves to startAt when it sees a new startGen.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace eng {

namespace {
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

void AudioSource::onEnable() {
    if (!looked_) {
        // The lookup happens once, so a source first enabled before a system is installed keeps
        // running without one.
        looked_ = true;
        system_ = AudioSystem::of(world());
        if (system_) owner_ = system_->newOwner();
        // A name set earlier had no mixer to be looked up in, so its index is resolved now, before
        // play() sends the settings.
        setOutputGroup(group_);
    }
    if (!awoken_) {
        awoken_ = true;
        if (playOnAwake && clip_) play();
    }
}

bool AudioSource::ownsVoice() const { return system_ && system_->owns(voice_, owner_); }

void AudioSource::publish() {
    if (ownsVoice()) system_->update(voice_, owner_, settings_);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
    settings_.clip = clip_.get();
}

void AudioSource::setLoop(bool on) {
    settings_.loop = on;
    publish();
}
void AudioSource::setVolume(float v) {
    settings_.volume = std::clamp(finiteOr(v, 0), 0.0f, 1.0f);
    publish();
}
void AudioSource::setPitch(float p) {
    settings_.pitch = std::clamp(finiteOr(p, 1), 0.0f, 3.0f);
    publish();
}
void AudioSource::setPanStereo(float p) {
    settings_.pan = std::clamp(finiteOr(p, 0), -1.0f, 1.0f);
    publish();
}
void AudioSource::setMute(bool on) {
    settings_.mute = on;
    publish();
}

void AudioSource::setOutputGroup(std::string group) {
    group_ = std::move(group);
    if (system_) {
        int g = system_->mixer().findGroup(group_);
        settings_.group = g < 0 ? AudioMixer::kMaster : g;
    }
    publish();
}

float AudioSource::time() const {
    if (!settings_.playing) return 0;
    if (!system_) return float(settings_.startAt);
    if (!ownsVoice()) return 0;  // played to its end, or its voice went to another source
    return float(system_->voices().position(voice_, settings_.startGen, settings_.startAt));
}

void AudioSource::setTime(float seconds) {
    double length = clip_ ? clip_->length() : 0;
    double t = std::clamp(double(finiteOr(seconds, 0)), 0.0, length);
    settings_.startAt = t;
    // Without a new generation the mixer would ignore startAt and play on from its cursor.
    if (system_) settings_.startGen = system_->newStartGen();
    publish();
}

bool AudioSource::isPlaying() const {
    if (!settings_.playing || settings_.paused || !clip_) return false;
    return !system_ || ownsVoice();
}

void AudioSource::play() {
    if (!clip_) return;
    if (settings_.playing && !isPlaying() && !settings_.paused) settings_.startAt = 0;  // it had ended
    if (!settings_.playing) settings_.startAt = std::min<double>(settings_.startAt, clip_->length());
    settings_.playing = true;
    settings_.paused = false;
    if (!system_) return;
    // The voice gets a bare pointer, so the system must hold the clip before the settings go out.
    system_->retain(clip_);
    // A voice still held, as after a pause, keeps its generation and so goes on from where it
    // stood instead of jumping back to startAt.
    if (!ownsVoice()) {
        voice_ = system_->acquireVoice(owner_, priority_);
        if (voice_ < 0) return;  // every voice busy with more important sounds
        settings_.startGen = system_->newStartGen();
    }
    publish();
}

void AudioSource::stop() {
    if (ownsVoice()) system_->releaseVoice(voice_, owner_);
    voice_ = -1;
    settings_.playing = false;
    settings_.paused = false;
    settings_.startAt = 0;
}

void AudioSource::pause() {
    if (!settings_.playing) return;
    settings_.paused = true;
    publish();
}

void AudioSource::unPause() {
    if (!settings_.playing) return;
    settings_.paused = false;
    publish();
}

}  // namespace eng
