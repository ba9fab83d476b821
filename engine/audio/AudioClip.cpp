/*
 * Turns the bytes of a WAV file into mono float samples. loadWav reads the file and passes its
 * bytes to fromWav, where parse locates the format and the sample data without copying them. The
 * layout is checked before any sample is read, because the frame size is computed from the channel
 * count.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>

#include "engine/platform/AssetFile.h"

namespace eng {

namespace {

// Assembles the little-endian value byte by byte, so neither alignment nor the host's byte order
// matters. The cast to an unsigned byte stops values from 0x80 up from being sign-extended over
// the other bits. The caller makes sure that four bytes are there.
std::uint32_t u32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

struct Format {
    int channels = 0, rate = 0, bits = 0, tag = 0;
};

// Walks the RIFF chunks; "fmt " must come before "data".
bool parse(std::string_view b, Format& fmt, std::string_view& data, std::string& why) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        why = "not a WAV file (no RIFF/WAVE header)";
        return false;
    }
    std::size_t at = 12;
    bool haveFmt = false;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = u32(b, at + 4);
        std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size could where std::size_t has 32 bits.
        if (size > b.size() - body) {
            why = "chunk \"" + std::string(id) + "\" runs past the end of the file";
            return false;
        }
        if (id == "fmt ") {
            // The fields read below end at byte 16; a longer chunk is accepted and its extra bytes
            // are skipped.
            if (size < 16) {
                why = "format chunk too short";
                return false;
            }
            fmt.tag = u16(b, body);
            fmt.channels = u16(b, body + 2);
            fmt.rate = int(u32(b, body + 4));
            fmt.bits = u16(b, body + 14);
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) {
                why = "data chunk before the format chunk";
                return false;
            }
            // A view into the caller's bytes, valid only as long as they are. Chunks after the
            // first data chunk are not looked at.
            data = b.substr(body, size);
            return true;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    why = haveFmt ? "no data chunk" : "no format chunk";
    return false;
}

}  // namespace

// A rate of zero or less becomes 1, so length() never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate > 0 ? sampleRate : 1) {}

// On success `error` is left untouched, so the returned pointer is what tells success from
// failure.
std::shared_ptr<const AudioClip> AudioClip::fromWav(std::string_view bytes, std::string name, std::string& error) {
    Format fmt;
    std::string_view data;
    std::string why;
    if (!parse(bytes, fmt, data, why)) {
        error = name + ": " + why;
        return nullptr;
    }
    if (fmt.tag != 1 || fmt.bits != 16) {
        error = name + ": not a 16-bit PCM WAV file (format " + std::to_string(fmt.tag) + ", " +
                std::to_string(fmt.bits) + " bits per sample)";
        return nullptr;
    }
    if (fmt.channels < 1 || fmt.channels > 2 || fmt.rate < 4000 || fmt.rate > 192000) {
        error = name + ": unsupported layout (" + std::to_string(fmt.channels) + " channels at " +
                std::to_string(fmt.rate) + " Hz; mono or stereo, 4000 to 192000 Hz)";
        return nullptr;
    }
    const std::size_t frameBytes = std::size_t(2 * fmt.channels);
    // Rounds down, dropping an incomplete last frame: 7 bytes of stereo data hold one frame of 4
    // bytes.
    const std::size_t frames = data.size() / frameBytes;
    if (frames == 0) {
        error = name + ": no samples";
        return nullptr;
    }
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < fmt.channels; ++c)
            sum += float(std::int16_t(u16(data, i * frameBytes + std::size_t(2 * c)))) / 32768.0f;
        // Averaging keeps the result within -1 to 1: a left sample of 16384 and a right one of 0
        // give (0.5 + 0) / 2 = 0.25.
        samples[i] = sum / float(fmt.channels);
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), fmt.rate);
}

std::shared_ptr<const AudioClip> AudioClip::loadWav(const std::string& path, std::string& error) {
    auto bytes = readAssetFile(path, error);
    if (!bytes) return nullptr;
    return fromWav(*bytes, path, error);
}

}  // namespace eng
