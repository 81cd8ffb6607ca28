#pragma once

// The Qt implementation of the message boxes: a QMessageBox owned by the given window, and
// the desktop's sound for the icon's kind (libcanberra's freedesktop events where there is a
// sound server, the plain system beep otherwise).

#include "platform/core/message_box.h"

#include <memory>

class QWidget;

namespace numbora {

// The handle of a window, as the Qt-free code passes it around, and back.
inline TWindowHandle WindowHandle(QWidget* window) {
    return window;
}
inline QWidget* WidgetFromHandle(TWindowHandle handle) {
    return static_cast<QWidget*>(handle);
}

class TQtMessageBoxes final : public TMessageBoxes {
public:
    TQtMessageBoxes();
    ~TQtMessageBoxes() override;
    TQtMessageBoxes(const TQtMessageBoxes&) = delete;
    TQtMessageBoxes& operator=(const TQtMessageBoxes&) = delete;

    // Plays "dialog-error", "dialog-warning", "dialog-question" or "dialog-information".
    void Beep(TIcon kind) override;

    // Shows the box modally; no sound of its own (the caller beeps first where it should).
    // Escape answers Cancel where there is a Cancel button, No in a Yes/No box, OK in an OK box.
    TAnswer Show(TWindowHandle owner, const std::string& text, const std::string& caption,
                 TIcon icon, TButtons buttons) override;

private:
    struct TSound;
    std::unique_ptr<TSound> Sound; // the libcanberra context, created on the first beep
};

// Makes the Qt boxes the program's message boxes (for the life of the process).
void InstallQtMessageBoxes();

} // namespace numbora
