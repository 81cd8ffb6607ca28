#pragma once

// A wave file decoded for playing: 16-bit samples, channels interleaved. No Qt; libsndfile
// reads every encoding a wave file may hold (PCM of any width, float, ADPCM, µ-law, A-law,
// GSM and the rest).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbora {

struct TWaveSound {
    int SampleRate = 0;
    int Channels = 0;             // 1 or 2; a file with more keeps its first two
    std::vector<int16_t> Samples; // frame after frame, each with one sample per channel

    size_t Frames() const { return Channels > 0 ? Samples.size() / Channels : 0; }
};

// The largest wave file read (a few minutes of CD sound), and the most frames kept of it.
inline constexpr size_t MaxWaveFileBytes = size_t{64} << 20;
inline constexpr size_t MaxWaveFrames = size_t{16} << 20;

// The sound of the wave file at `path`; nothing when it is missing, not a regular file, too
// large, not a wave file, holds no sound, or there is no memory for its samples. Opening
// never blocks (a pipe is refused).
std::optional<TWaveSound> DecodeWaveFile(const std::string& path);

// The same for the bytes of a file.
std::optional<TWaveSound> DecodeWave(std::string_view bytes);

} // namespace numbora
