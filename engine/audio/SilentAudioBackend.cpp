/*
 * Turns elapsed seconds into whole frames, mixes them block by block on the calling thread and
 * passes them to a WAV writer if one was opened.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/WavWriter.h"
#include "engine/platform/Log.h"

namespace eng {

SilentAudioBackend::SilentAudioBackend(VoiceMixer& voices, const std::string& recordTo) : voices_(voices) {
    if (recordTo.empty()) return;
    record_ = std::make_unique<WavWriter>(recordTo, voices.deviceRate(), VoiceMixer::kChannels);
    if (!record_->ok()) {
        log::error("Audio: cannot write the mix to " + recordTo);
        record_.reset();
    }
}

SilentAudioBackend::~SilentAudioBackend() { close(); }

bool SilentAudioBackend::recording() const { return record_ != nullptr; }

void SilentAudioBackend::advance(double seconds) {
    // Written this way round, the test also turns away NaN.
    if (!(seconds > 0)) return;
    owed_ += seconds * voices_.deviceRate();
    // At 44100 Hz, 1/64 s owes 689.0625 frames: blocks of 256, 256 and 177 are mixed, and 0.0625
    // waits for the next call.
    while (owed_ >= 1) {
        int frames = int(std::min<double>(owed_, kBlock));
        voices_.mix(buffer_.data(), frames);
        if (record_) record_->write(buffer_.data(), std::size_t(frames * VoiceMixer::kChannels));
        owed_ -= frames;
    }
}

void SilentAudioBackend::close() {
    if (record_) record_->close();
}

}  // namespace eng
