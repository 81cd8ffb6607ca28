/*
 * Holds the message-box implementation in use, with a console fallback that prints the text and
 * answers as if the box had been closed by Escape. It does not wait for input.
 */
#include "platform/core/message_box.h"

#include <cstdio>

namespace numbora {
namespace {

class TConsoleMessageBoxes final : public TMessageBoxes {
public:
    void Beep(TIcon) override {}

    TAnswer Show(TWindowHandle, const std::string& text, const std::string& caption, TIcon,
                 TButtons buttons) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return EscapeAnswer(buttons);
    }
};

TConsoleMessageBoxes ConsoleBoxes;
TMessageBoxes* Current = &ConsoleBoxes;

} // namespace

TAnswer EscapeAnswer(TButtons buttons) {
    switch (buttons) {
    case TButtons::Ok:
        return TAnswer::Ok;
    case TButtons::YesNo:
        return TAnswer::No;
    case TButtons::RetryCancel:
    case TButtons::YesNoCancel:
        break;
    }
    return TAnswer::Cancel;
}

TMessageBoxes& MessageBoxes() {
    return *Current;
}

TMessageBoxes* SetMessageBoxes(TMessageBoxes* boxes) {
    TMessageBoxes* previous = Current;
    // Null is replaced by the fallback, so Current always points somewhere and MessageBoxes can
    // dereference it unchecked.
    Current = boxes != nullptr ? boxes : &ConsoleBoxes;
    return previous;
}

} // namespace numbora
