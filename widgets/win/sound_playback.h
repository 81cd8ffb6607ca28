#pragma once

// One sound playing on a sound output (sound_output.h). Destroying it stops the sound at
// once, without waiting for anything, and releases the output.

namespace numbora {

class TSoundPlayback {
public:
    virtual ~TSoundPlayback() = default;
};

} // namespace numbora
