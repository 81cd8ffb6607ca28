#include "tests/support/scripted_message_boxes.h"

#include <gtest/gtest.h>
#include <utility>

namespace numbora::test {
namespace {

const char* Name(TIcon icon) {
    switch (icon) {
    case TIcon::Stop:
        return "Stop";
    case TIcon::Exclamation:
        return "Exclamation";
    case TIcon::Question:
        return "Question";
    case TIcon::Information:
        return "Information";
    }
    return "?";
}

const char* Name(TButtons buttons) {
    switch (buttons) {
    case TButtons::Ok:
        return "Ok";
    case TButtons::RetryCancel:
        return "RetryCancel";
    case TButtons::YesNo:
        return "YesNo";
    case TButtons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}

} // namespace

TEvent Beep(TIcon kind) {
    TEvent event;
    event.IsBeep = true;
    event.Sound = kind;
    return event;
}

TEvent Box(std::string text, std::string caption, TIcon icon, TButtons buttons) {
    TEvent event;
    event.Box = TRecordedBox{std::move(text), std::move(caption), icon, buttons, nullptr};
    return event;
}

TScriptedMessageBoxes::TScriptedMessageBoxes(std::initializer_list<TAnswer> answers)
    : Answers(answers) {}

TScriptedMessageBoxes::~TScriptedMessageBoxes() = default;

void TScriptedMessageBoxes::Beep(TIcon kind) {
    Recorded.push_back(test::Beep(kind));
}

TAnswer TScriptedMessageBoxes::Show(TWindowHandle owner, const std::string& text,
                                    const std::string& caption, TIcon icon, TButtons buttons) {
    TEvent event;
    event.Box = TRecordedBox{text, caption, icon, buttons, owner};
    Recorded.push_back(event);
    if (Answers.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << text << "\" (" << caption << ")";
        return TAnswer::Cancel;
    }
    TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::vector<TRecordedBox> TScriptedMessageBoxes::Boxes() const {
    std::vector<TRecordedBox> boxes;
    for (const TEvent& event : Recorded) {
        if (!event.IsBeep) {
            boxes.push_back(event.Box);
        }
    }
    return boxes;
}

void PrintTo(const TRecordedBox& box, std::ostream* out) {
    *out << "Box(\"" << box.Text << "\", \"" << box.Caption << "\", " << Name(box.Icon) << ", "
         << Name(box.Buttons) << ")";
}

void PrintTo(const TEvent& event, std::ostream* out) {
    if (event.IsBeep) {
        *out << "Beep(" << Name(event.Sound) << ")";
    } else {
        PrintTo(event.Box, out);
    }
}

} // namespace numbora::test
