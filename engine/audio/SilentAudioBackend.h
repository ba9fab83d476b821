// The backend of headless runs and tests: no device, but the voices are still mixed, on
// the main thread, as much as the frame's real time asks for, so meters (and, when asked,
// a WAV file) show exactly what a device would have played.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"

namespace eng {

class WavWriter;

class SilentAudioBackend final : public AudioBackend {
public:
    // `recordTo`: a WAV file to write the mix to; empty for none.
    SilentAudioBackend(VoiceMixer& voices, const std::string& recordTo);
    ~SilentAudioBackend() override;

    int deviceRate() const override { return voices_.deviceRate(); }
    void advance(double seconds) override;
    void close() override;
    bool recording() const;

private:
    static constexpr int kBlock = 256;  // frames per mix call
    VoiceMixer& voices_;
    std::unique_ptr<WavWriter> record_;
    double owed_ = 0;  // frames not mixed yet (fractions carry over)
    std::array<float, kBlock * VoiceMixer::kChannels> buffer_{};
};

}  // namespace eng
