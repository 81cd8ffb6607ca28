#pragma once

// What the win-sound tests share: a sound output that records what would be played and
// when it stops, installed for its lifetime, and small wave files written by libsndfile.

#include "tests/support/scoped_seam.h"
#include "widgets/win/sound_output.h"

#include <cmath>
#include <memory>
#include <sndfile.h>
#include <string>
#include <vector>

namespace numbora::test {

class TRecordingSoundOutput final : public TSoundOutput {
public:
    struct TPlay {
        std::shared_ptr<const TWaveSound> Sound;
        bool Stopped = false;
    };

    TRecordingSoundOutput() = default;
    ~TRecordingSoundOutput() override = default;
    TRecordingSoundOutput(const TRecordingSoundOutput&) = delete;
    TRecordingSoundOutput& operator=(const TRecordingSoundOutput&) = delete;

    std::unique_ptr<TSoundPlayback> Play(std::shared_ptr<const TWaveSound> sound) override {
        auto play = std::make_shared<TPlay>();
        play->Sound = std::move(sound);
        Plays.push_back(play);
        return std::make_unique<TPlayback>(play);
    }

    std::vector<std::shared_ptr<TPlay>> Plays;

private:
    struct TPlayback final : TSoundPlayback {
        explicit TPlayback(std::shared_ptr<TPlay> play) : Play(std::move(play)) {}
        ~TPlayback() override { Play->Stopped = true; }
        std::shared_ptr<TPlay> Play;
    };
    TScopedSeam<TSoundOutput*> Installed{SetSoundOutput, this};
};

// The test tone: a square wave at half the full scale, 20 frames per period, the same on
// every channel. Sample i of a channel is +0.5 or -0.5.
inline double ToneAt(size_t frame) {
    return (frame / 10) % 2 == 0 ? 0.5 : -0.5;
}

// Writes `frames` frames of the test tone as a sound file of `format` (for example
// SF_FORMAT_WAV | SF_FORMAT_PCM_16); false when libsndfile cannot write that format.
inline bool WriteTone(const std::string& path, int format, int channels, int sampleRate,
                      size_t frames) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    if (sf_format_check(&info) == 0) {
        return false;
    }
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        return false;
    }
    std::vector<double> samples;
    for (size_t i = 0; i < frames; ++i) {
        samples.insert(samples.end(), static_cast<size_t>(channels), ToneAt(i));
    }
    const sf_count_t written =
        sf_writef_double(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return written == static_cast<sf_count_t>(frames);
}

} // namespace numbora::test
