// A decoded sound: mono float samples at the file's own rate. Clips are read from 16-bit
// PCM WAV files (mono or stereo; stereo is folded to mono) and never change once made, so
// the mixing thread may read them while the game runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t sampleCount() const { return samples_.size(); }
    float length() const { return float(double(samples_.size()) / sampleRate_); }  // seconds

    // The clip in a WAV file's bytes, or null with `error` saying what is wrong
    // ("click.wav: not a 16-bit PCM WAV file (8 bits per sample)").
    static std::shared_ptr<const AudioClip> fromWav(std::string_view bytes, std::string name, std::string& error);
    // The same for a file on disk (or inside the app package).
    static std::shared_ptr<const AudioClip> loadWav(const std::string& path, std::string& error);

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace eng
