// The sound device, through SDL audio: SDL's thread calls the voice mixer for each buffer.
// Opening fails on a machine without a sound device; the caller then runs silent.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class VoiceMixer;

class SdlAudioBackend final : public AudioBackend {
public:
    // The open device mixing from `voices` (whose rate is set to the device's), or null with
    // `error` saying why there is no sound.
    static std::unique_ptr<SdlAudioBackend> open(VoiceMixer& voices, std::string& error);
    ~SdlAudioBackend() override { close(); }

    int deviceRate() const override { return rate_; }
    void close() override;

private:
    SdlAudioBackend(unsigned device, int rate) : device_(device), rate_(rate) {}
    unsigned device_;
    int rate_;
};

}  // namespace eng
