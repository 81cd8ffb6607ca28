/*
 * Turns a wave file into interleaved 16-bit samples of one or two channels, or into no value when
 * that fails. DecodeWaveFile loads the file within a size bound and passes the bytes to
 * DecodeWave, which lets libsndfile read them through callbacks sharing one position. The frames
 * come back as floats in chunks and are converted one by one, up to a fixed frame limit.
 */
#include "widgets/wave/wave_sound.h"

#include "records/file_io.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <sndfile.h>

namespace numbora {
namespace {

// The file's bytes as libsndfile's virtual file.
struct TMemoryFile {
    std::string_view Bytes;
    sf_count_t Position = 0;
};

TMemoryFile& Memory(void* data) {
    return *static_cast<TMemoryFile*>(data);
}

sf_count_t Length(void* data) {
    return static_cast<sf_count_t>(Memory(data).Bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* data) {
    TMemoryFile& file = Memory(data);
    sf_count_t base = 0;
    if (whence == SEEK_CUR) {
        base = file.Position;
    } else if (whence == SEEK_END) {
        base = Length(data);
    }
    const sf_count_t target = base + offset;
    // Refusing targets outside the bytes keeps Position between 0 and the size, so the remainder
    // computed in Read is never negative. The end itself is allowed, and a read there returns 0.
    if (target < 0 || target > Length(data)) {
        return -1;
    }
    file.Position = target;
    return target;
}

sf_count_t Read(void* buffer, sf_count_t count, void* data) {
    TMemoryFile& file = Memory(data);
    const sf_count_t left = Length(data) - file.Position;
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, left);
    if (taken > 0) {
        std::memcpy(buffer, file.Bytes.data() + file.Position, static_cast<size_t>(taken));
        file.Position += taken;
    }
    return taken;
}

// Fills the write slot of the callback table; the sound is opened for reading only.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* data) {
    return Memory(data).Position;
}

bool IsWave(int format) {
    // The format word also carries the sample encoding and byte order, so the container bits are
    // masked out before comparing.
    const int container = format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX;
}

int16_t ToSample(float value) {
    // A NaN would pass through the clamp unchanged, and lround has no defined result for it.
    if (!(value == value)) { // not a number
        return 0;
    }
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and anything
    // louder is clipped to these.
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
}

} // namespace

std::optional<TWaveSound> DecodeWave(std::string_view bytes) {
    TMemoryFile file{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    // Declared after the memory file, the handle is destroyed first, so sf_close runs while the
    // callbacks' data still exists.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> opened(
        sf_open_virtual(&io, SFM_READ, &info, &file), sf_close);
    SNDFILE* sound = opened.get();
    if (sound == nullptr) {
        return std::nullopt;
    }
    std::optional<TWaveSound> decoded;
    if (IsWave(info.format) && info.channels > 0 && info.samplerate > 0) {
        decoded.emplace();
        decoded->SampleRate = info.samplerate;
        // From a file with more than two channels the first two of each frame are kept; the rest
        // are read and dropped.
        decoded->Channels = std::min(info.channels, 2);
        const size_t channels = static_cast<size_t>(info.channels);
        const size_t kept = static_cast<size_t>(decoded->Channels);
        // Room for the frames the header promises, as far as the bytes can hold them (no
        // encoding packs more than eight samples into a byte).
        if (info.frames > 0) {
            // A header can promise far more than the file holds, so the byte count bounds the
            // reservation: 1000 bytes in stereo allow at most 4000 frames, or 8000 samples.
            const size_t promised = std::min(
                {static_cast<size_t>(info.frames), MaxWaveFrames, bytes.size() * 8 / channels});
            decoded->Samples.reserve(promised * kept);
        }
        // Read as floating point, where every encoding has the same scale (-1 to 1, a float
        // file's louder parts beyond it), then made 16-bit.
        const size_t chunkFrames = std::max<size_t>(1, 65536 / channels);
        // The buffer holds whole frames of all the file's channels: six channels give 10922
        // frames, or 65532 floats.
        std::vector<float> chunk(chunkFrames * channels);
        size_t frames = 0;
        while (frames < MaxWaveFrames) {
            const auto wanted =
                static_cast<sf_count_t>(std::min(chunkFrames, MaxWaveFrames - frames));
            const sf_count_t got = sf_readf_float(sound, chunk.data(), wanted);
            // The end of the data and a failed read both stop the loop, and the frames decoded so
            // far are kept.
            if (got <= 0) {
                break;
            }
            for (sf_count_t f = 0; f < got; ++f) {
                const float* frame = chunk.data() + static_cast<size_t>(f) * channels;
                for (size_t c = 0; c < kept; ++c) {
                    decoded->Samples.push_back(ToSample(frame[c]));
                }
            }
            frames += static_cast<size_t>(got);
        }
        // A sound without a single frame counts as a failure, so a returned sound always has
        // samples.
        if (decoded->Samples.empty()) {
            decoded.reset();
        }
    }
    return decoded;
}

std::optional<TWaveSound> DecodeWaveFile(const std::string& path) {
    std::string bytes;
    if (!ReadBoundedFile(path, MaxWaveFileBytes, bytes).Ok()) {
        return std::nullopt;
    }
    // Without the memory for the samples the sound is silent, like every other failure.
    try {
        // The samples are copies, so the result does not depend on the local byte string.
        return DecodeWave(bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace numbora
