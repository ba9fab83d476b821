/*
 * Streams float samples to disk as 16-bit PCM behind a header that is written twice. The
 * constructor writes it with a data size of zero, which leaves the file position where the samples
 * begin. close() goes back and writes it again with the real size, so samples have to be written
 * before that.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {
void put32(std::ofstream& o, std::uint32_t v) {
    // Bytes go out lowest first, as WAV needs, whatever the order of the host.
    char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    o.write(b, 4);
}
void put16(std::ofstream& o, std::uint16_t v) {
    char b[2] = {char(v), char(v >> 8)};
    o.write(b, 2);
}
}  // namespace

WavWriter::WavWriter(const std::string& path, int rate, int channels)
    : out_(path, std::ios::binary | std::ios::trunc), rate_(rate), channels_(channels) {
    if (out_) header(0);
}

void WavWriter::header(std::uint32_t dataBytes) {
    out_.seekp(0);
    out_.write("RIFF", 4);
    // The RIFF size leaves out the file's first 8 bytes: 44 of header less 8, plus the data.
    put32(out_, 36 + dataBytes);
    out_.write("WAVEfmt ", 8);
    put32(out_, 16);
    put16(out_, 1);  // PCM
    put16(out_, std::uint16_t(channels_));
    put32(out_, std::uint32_t(rate_));
    put32(out_, std::uint32_t(rate_ * channels_ * 2));
    put16(out_, std::uint16_t(channels_ * 2));
    put16(out_, 16);
    out_.write("data", 4);
    put32(out_, dataBytes);
}

void WavWriter::write(const float* samples, std::size_t count) {
    if (!out_) return;
    std::array<char, 2048> buf;
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Clamping first keeps the product within 16 bits: 0.5 becomes 16384 and 2.0 becomes
        // 32767.
        auto v = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        buf[used++] = char(v & 0xff);
        buf[used++] = char((v >> 8) & 0xff);
        if (used == buf.size()) {
            out_.write(buf.data(), std::streamsize(used));
            used = 0;
        }
    }
    out_.write(buf.data(), std::streamsize(used));
    // The count is of single samples, not frames: 256 stereo frames are 512 samples and 1024
    // bytes.
    dataBytes_ += std::uint32_t(count * 2);
}

void WavWriter::close() {
    if (!out_.is_open()) return;
    header(dataBytes_);
    out_.close();
}

}  // namespace eng
