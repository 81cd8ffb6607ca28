#pragma once

// The message boxes and system sounds of the program, without Qt, so that the records and
// the engine can report to the user. The running program installs the Qt implementation;
// tests install a scripted double that records every box and answers from a queue.

#include <string>

namespace numbora {

// The window that owns a box. Opaque here; the Qt implementation holds a QWidget*.
using TWindowHandle = void*;

// The icon of a box, which is also the kind of system sound that goes with it.
enum class TIcon {
    Stop,        // the stop sign, "hand": errors
    Exclamation, // warnings and questions about unlikely input
    Question,    // questions
    Information, // plain notices
};

enum class TButtons { Ok, RetryCancel, YesNo, YesNoCancel };

// The button that was pressed; Cancel also when a Retry/Cancel or Yes/No/Cancel box is
// closed by Escape or by its window's close button.
enum class TAnswer { Ok, Cancel, Retry, Yes, No };

// The answer of a box closed without a button: by Escape or its window's close button.
TAnswer EscapeAnswer(TButtons buttons);

class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;

    // Plays the system sound of the icon's kind.
    virtual void Beep(TIcon kind) = 0;

    // Shows a modal box owned by `owner` (may be null) and returns the pressed button.
    // An empty caption shows the platform's default caption.
    virtual TAnswer Show(TWindowHandle owner, const std::string& text, const std::string& caption,
                         TIcon icon, TButtons buttons) = 0;
};

// The implementation in use. Until one is installed, boxes go to standard error and are
// answered with Cancel (or No, or OK where that is the only button).
TMessageBoxes& MessageBoxes();

// Installs `boxes` (not owned) and returns the one it replaces; null puts back the default.
TMessageBoxes* SetMessageBoxes(TMessageBoxes* boxes);

// The two calls the program makes.
inline void MessageBeep(TIcon kind) {
    MessageBoxes().Beep(kind);
}
inline TAnswer MessageBox(TWindowHandle owner, const std::string& text, const std::string& caption,
                          TIcon icon, TButtons buttons) {
    return MessageBoxes().Show(owner, text, caption, icon, buttons);
}

} // namespace numbora
