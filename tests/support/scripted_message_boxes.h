#pragma once

// A message-box double for tests: it records every sound and every box in the order they
// happened and answers each box from a queue of answers given in advance. A box with no
// answer queued fails the running test (an unexpected question) and is answered Cancel.
// Installed for its lifetime.

#include "platform/core/message_box.h"
#include "tests/support/scoped_seam.h"

#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace numbora::test {

struct TRecordedBox {
    std::string Text;
    std::string Caption;
    TIcon Icon = TIcon::Stop;
    TButtons Buttons = TButtons::Ok;
    TWindowHandle Owner = nullptr;

    bool operator==(const TRecordedBox& other) const {
        return Text == other.Text && Caption == other.Caption && Icon == other.Icon &&
               Buttons == other.Buttons;
    }
};

// One event: a sound (IsBeep) or a box.
struct TEvent {
    bool IsBeep = false;
    TIcon Sound = TIcon::Stop;
    TRecordedBox Box;

    bool operator==(const TEvent& other) const {
        return IsBeep == other.IsBeep && (IsBeep ? Sound == other.Sound : Box == other.Box);
    }
};

// Shorthands for expected event lists: {Beep(TIcon::Exclamation), Box("text", "caption", ...)}.
TEvent Beep(TIcon kind);
TEvent Box(std::string text, std::string caption, TIcon icon, TButtons buttons);

class TScriptedMessageBoxes final : public TMessageBoxes {
public:
    explicit TScriptedMessageBoxes(std::initializer_list<TAnswer> answers = {});
    ~TScriptedMessageBoxes() override;
    TScriptedMessageBoxes(const TScriptedMessageBoxes&) = delete;
    TScriptedMessageBoxes& operator=(const TScriptedMessageBoxes&) = delete;

    void Answer(TAnswer answer) { Answers.push_back(answer); }
    void Beep(TIcon kind) override;
    TAnswer Show(TWindowHandle owner, const std::string& text, const std::string& caption,
                 TIcon icon, TButtons buttons) override;

    const std::vector<TEvent>& Events() const { return Recorded; }
    std::vector<TRecordedBox> Boxes() const;
    size_t UnusedAnswers() const { return Answers.size(); }
    void Clear() { Recorded.clear(); }

private:
    std::deque<TAnswer> Answers;
    std::vector<TEvent> Recorded;
    TScopedSeam<TMessageBoxes*> Installed{SetMessageBoxes, this};
};

void PrintTo(const TEvent& event, std::ostream* out);
void PrintTo(const TRecordedBox& box, std::ostream* out);

} // namespace numbora::test
