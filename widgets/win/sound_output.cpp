/*
 * Keeps one program-wide pointer to the installed output and falls back on a Qt output, built at
 * the first SoundOutput call, while that pointer is null.
 */
#include "widgets/win/sound_output.h"

#include "widgets/win/qt_sound_output.h"

namespace numbora {
namespace {

TSoundOutput*& Installed() {
    static TSoundOutput* output = nullptr;
    return output;
}

} // namespace

TSoundOutput& SoundOutput() {
    static TQtSoundOutput qtOutput;
    return Installed() != nullptr ? *Installed() : qtOutput;
}

TSoundOutput* SetSoundOutput(TSoundOutput* output) {
    TSoundOutput* previous = Installed();
    Installed() = output;
    return previous;
}

} // namespace numbora
