#pragma once

// Where the win sound goes: the desktop's default audio output in the running program (the
// Qt output, qt_sound_output.h), a recorder in tests, which sees every sound that would be
// played and when it is stopped, without a sound card. The same shape as the message boxes.

#include "widgets/wave/wave_sound.h"
#include "widgets/win/sound_playback.h"

#include <memory>

namespace numbora {

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;

    // Starts playing `sound` from its start and returns at once; it plays to its end while
    // the program goes on. Null when nothing plays (no output device, a format no device
    // takes); never a message.
    virtual std::unique_ptr<TSoundPlayback> Play(std::shared_ptr<const TWaveSound> sound) = 0;
};

// The output in use; the Qt output until another is installed.
TSoundOutput& SoundOutput();

// Installs `output` (not owned) and returns the one it replaces; null puts back the Qt one.
TSoundOutput* SetSoundOutput(TSoundOutput* output);

} // namespace numbora
