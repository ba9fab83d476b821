// Synthesises the game's sounds: seven short effects and a calm music loop, written as
// mono 16-bit WAV files at 22050 Hz. Run it again after changing a sound:
//   build/tools/synth content/audio
// Same program, same bytes: nothing random is left unseeded.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(std::size_t(seconds * kRate), 0.0); }

// Twelve semitones double the pitch and negative values go down: 3 gives about 523 Hz, -12 gives
// 220 Hz.
double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A soft bell-like tone: a sine with a little second harmonic, quick attack, exponential decay.
void tone(Samples& out, double at, double seconds, double hz, double gain, double decay = 6, double bend = 0) {
    std::size_t start = std::size_t(at * kRate), n = std::size_t(seconds * kRate);
    // Grows the buffer but never shrinks it, and the loop below adds rather than assigns, so notes
    // may overlap in any order.
    if (out.size() < start + n) out.resize(start + n, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        // The bend is in octaves over the whole note: 700 Hz with -1.2 slides down to about 305
        // Hz.
        double f = hz * std::pow(2.0, bend * t / seconds);
        // Phase is summed sample by sample because the frequency moves; computing it as frequency
        // times time would bend the pitch wrongly.
        phase += kTau * f / kRate;
        // The 5 ms rise and the 10 ms fall start and end the note near zero, which avoids audible
        // clicks.
        double attack = std::min(1.0, t / 0.005);
        double release = std::min(1.0, (seconds - t) / 0.01);
        double env = attack * release * std::exp(-decay * t);
        out[start + i] += gain * env * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
}

void click(Samples& out, double hz) {
    std::uint32_t seed = 12345;
    std::size_t n = std::size_t(0.035 * kRate);
    out.resize(std::max(out.size(), n), 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps, so the sequence is the same on every platform. The upper 24
        // bits are used, as the low bits of such a generator repeat quickly, and are mapped to -1
        // up to just below 1.
        seed = seed * 1664525u + 1013904223u;
        double noise = double(seed >> 8) / double(1u << 24) * 2 - 1;
        double t = double(i) / kRate;
        out[i] += std::exp(-t * 150) * (0.35 * noise + 0.6 * std::sin(kTau * hz * t));
    }
}

// The loop: four chords of two seconds, a slow pad under a gentle arpeggio. Every note
// ends inside the loop, so the end joins the start without a click.
Samples music() {
    const int chords[4][3] = {{-9, -5, -2}, {-14, -10, -7}, {-7, -3, 0}, {-12, -8, -5}};  // C, G, D, A minor-ish
    Samples out = silence(8);
    for (int c = 0; c < 4; ++c) {
        double at = 2.0 * c;
        for (int v = 0; v < 3; ++v) {
            std::size_t start = std::size_t(at * kRate), n = std::size_t(2.0 * kRate);
            // The pad sits an octave below the table and the arpeggio an octave above it, two
            // octaves apart.
            double hz = noteHz(chords[c][v] - 12);
            for (std::size_t i = 0; i < n; ++i) {
                double t = double(i) / kRate;
                double env = std::sin(std::numbers::pi * t / 2.0);  // swells and fades within the chord
                out[start + i] += 0.09 * env * std::sin(kTau * hz * t) * (1 + 0.1 * std::sin(kTau * 0.5 * t));
            }
        }
        // The fourth note returns to the chord's first. The last one starts at 7.5 s and ends at
        // 7.98 s, so tone() never lengthens the 8 s buffer.
        for (int k = 0; k < 4; ++k) tone(out, at + 0.5 * k, 0.48, noteHz(chords[c][k % 3] + 12), 0.12, 5);
    }
    return out;
}

bool write(const std::string& path, Samples s) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    // Only loud sounds are scaled: a peak of 1.2 is brought down to 0.89, while quieter ones keep
    // their level. This also keeps samples within 16 bits.
    double scale = peak > 0.89 ? 0.89 / peak : 1;
    std::ofstream f(path, std::ios::binary);
    // Emits the lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) f.put(char((v >> (8 * i)) & 0xff));
    };
    std::uint32_t data = std::uint32_t(s.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 36 bytes of remaining headers plus the
    // samples.
    put(36 + data, 4);
    f.write("WAVEfmt ", 8);
    // Format block: 16 bytes long, PCM, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    f.write("data", 4);
    put(data, 4);
    // Going through the signed type keeps the two's complement bits, so -1 is stored as FF FF.
    for (double v : s) put(std::uint16_t(std::int16_t(std::lround(v * scale * 32767))), 2);
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    struct Sound {
        const char* file;
        std::function<Samples()> make;
    } sounds[] = {
        {"click_1.wav", [] { Samples s; click(s, 1800); return s; }},
        {"click_2.wav", [] { Samples s; click(s, 2100); return s; }},
        {"win.wav", [] { Samples s; for (int i = 0; i < 4; ++i) tone(s, 0.11 * i, i == 3 ? 0.7 : 0.3, noteHz(3 + int("\x00\x04\x07\x0c"[i])), 0.5, 4); return s; }},
        {"lose.wav", [] { Samples s; for (int i = 0; i < 3; ++i) tone(s, 0.18 * i, i == 2 ? 0.7 : 0.3, noteHz(-2 - 3 * i), 0.5, 3, i == 2 ? -0.5 : 0); return s; }},
        {"switch.wav", [] { Samples s; tone(s, 0, 0.06, noteHz(10), 0.4, 30); tone(s, 0.05, 0.08, noteHz(15), 0.4, 30); return s; }},
        {"pop_1.wav", [] { Samples s; tone(s, 0, 0.12, 700, 0.6, 25, -1.2); return s; }},
        {"pop_2.wav", [] { Samples s; tone(s, 0, 0.12, 820, 0.6, 25, -1.2); return s; }},
        {"pop_3.wav", [] { Samples s; tone(s, 0, 0.12, 940, 0.6, 25, -1.2); return s; }},
        {"send.wav", [] { Samples s; tone(s, 0, 0.18, 600, 0.5, 12, 1); return s; }},
        {"receive.wav", [] { Samples s; tone(s, 0, 0.2, noteHz(14), 0.45, 10); tone(s, 0.09, 0.3, noteHz(19), 0.45, 8); return s; }},
        {"music_calm.wav", music},
    };
    // Stops at the first failure, leaving files already written in place. The output folder must
    // exist, since nothing here creates it.
    for (auto& s : sounds)
        if (!write(dir + "/" + s.file, s.make())) {
            std::fprintf(stderr, "synth: cannot write %s/%s\n", dir.c_str(), s.file);
            return 1;
        }
    return 0;
}
