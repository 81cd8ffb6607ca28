// Reads any bytes as a wave file: what comes out is a sound that can be played (one or two
// channels, a rate, whole frames, no more than the frames kept), or nothing.

#include "fuzz/fuzz_check.h"
#include "widgets/wave/wave_sound.h"

#include <cstdint>
#include <string_view>

using namespace numbora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<TWaveSound> sound = DecodeWave(bytes);
    if (sound) {
        NUMBORA_FUZZ_CHECK(sound->Channels == 1 || sound->Channels == 2);
        NUMBORA_FUZZ_CHECK(sound->SampleRate > 0);
        NUMBORA_FUZZ_CHECK(!sound->Samples.empty());
        NUMBORA_FUZZ_CHECK(sound->Samples.size() % static_cast<size_t>(sound->Channels) == 0);
        NUMBORA_FUZZ_CHECK(sound->Frames() <= MaxWaveFrames);
    }
    return 0;
}
