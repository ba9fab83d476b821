// Writes a stereo float mix to a 16-bit PCM WAV file as it comes, so a headless run's
// sound can be listened to afterwards. The header's sizes are filled in on close.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace eng {

class WavWriter {
public:
    // An unopened writer (ok() false) when the file cannot be created.
    WavWriter(const std::string& path, int rate, int channels);
    ~WavWriter() { close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool ok() const { return bool(out_); }
    // Interleaved samples in -1..1 (clipped here).
    void write(const float* samples, std::size_t count);
    void close();

private:
    void header(std::uint32_t dataBytes);
    std::ofstream out_;
    int rate_, channels_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace eng
