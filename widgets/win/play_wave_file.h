#pragma once

// The win sound: creating a TPlayWaveFile starts playing the wave file at `path`, and the
// program goes on at once; destroying it stops the sound at once and lets the output go.
// The file is read and decoded away from the user's thread (only a regular file is
// opened, so a pipe in its place never blocks), then handed to the sound output
// (sound_output.h). Nothing is ever reported: a missing file, a file that is not a wave file
// or a machine without an output device simply stays silent.

#include "widgets/wave/wave_sound.h"

#include <memory>
#include <string>

template <typename T> class QFutureWatcher;

namespace numbora {

class TSoundPlayback;

class TPlayWaveFile {
public:
    explicit TPlayWaveFile(const std::string& path);
    TPlayWaveFile(const TPlayWaveFile&) = delete;
    TPlayWaveFile& operator=(const TPlayWaveFile&) = delete;
    ~TPlayWaveFile();

    // True until the file has been read and the sound handed to the output (or found
    // silent).
    bool Decoding() const { return !Decoded; }
    // True when the output took the sound (it may have ended by itself since).
    bool Started() const { return Playback != nullptr; }

private:
    using TDecoded = std::shared_ptr<const TWaveSound>;

    void Start();

    std::unique_ptr<QFutureWatcher<TDecoded>> Watcher;
    std::unique_ptr<TSoundPlayback> Playback; // what the output plays; null while silent
    bool Decoded = false;
};

} // namespace numbora
