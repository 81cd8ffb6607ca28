#pragma once

// The win sound on the desktop's default audio output, through Qt Multimedia's QAudioSink
// (PulseAudio or PipeWire). Without an output device nothing plays and nothing is said.

#include "widgets/win/sound_output.h"

namespace numbora {

class TQtSoundOutput final : public TSoundOutput {
public:
    std::unique_ptr<TSoundPlayback> Play(std::shared_ptr<const TWaveSound> sound) override;
};

// A sound with another sample rate and channel count (1 or 2), by linear interpolation:
// for an output that does not take the file's own.
TWaveSound ConvertWaveSound(const TWaveSound& sound, int sampleRate, int channels);

} // namespace numbora
