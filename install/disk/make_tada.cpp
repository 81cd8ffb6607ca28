// numbora-make-tada: writes TADA.WAV, the win sound of the installation disk: a short "ta-da",
// a quick low chord and a longer high one that fades, as 16-bit mono PCM at 22,050 Hz.
//   numbora-make-tada <output>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int Rate = 22050;

void Chord(std::vector<int16_t>& samples, std::initializer_list<double> notes, double seconds,
           double decay) {
    const int count = static_cast<int>(seconds * Rate);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        double value = 0;
        for (const double frequency : notes) {
            // A little of the second and third harmonics makes it brassy rather than a beep.
            value += std::sin(2 * std::numbers::pi * frequency * t) +
                     0.4 * std::sin(4 * std::numbers::pi * frequency * t) +
                     0.2 * std::sin(6 * std::numbers::pi * frequency * t);
        }
        const double attack = std::min(1.0, t / 0.01);
        const double envelope = attack * std::exp(-decay * t);
        const double scaled = value / (1.6 * static_cast<double>(notes.size())) * envelope;
        samples.push_back(static_cast<int16_t>(std::lround(scaled * 26000)));
    }
}

void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>(value >> (8 * i) & 0xFF));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: numbora-make-tada <output>\n");
        return 2;
    }
    std::vector<int16_t> samples;
    Chord(samples, {392.00, 493.88, 587.33}, 0.16, 6.0);          // G major, short
    Chord(samples, {523.25, 659.25, 783.99, 1046.50}, 0.70, 4.0); // C major, held and fading
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    Put(out, 36 + dataSize, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);       // format chunk size
    Put(out, 1, 2);        // PCM
    Put(out, 1, 2);        // mono
    Put(out, Rate, 4);     // samples per second
    Put(out, Rate * 2, 4); // bytes per second
    Put(out, 2, 2);        // bytes per sample
    Put(out, 16, 2);       // bits per sample
    out.write("data", 4);
    Put(out, dataSize, 4);
    for (const int16_t sample : samples) {
        Put(out, static_cast<uint16_t>(sample), 2);
    }
    if (!out.flush()) {
        std::fprintf(stderr, "numbora-make-tada: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
