#pragma once

// A number text: the static text with id `id` that the dialog's template built, written and
// read as a whole number (the match counters, the statistics cells) or as a short text (a
// date, a line of numbers). TStaticPlus binds to the template's QLabel, which stays in place.
// How a dialog uses one:
//
//     // in the constructor, one owned object per text (the text length counts a final
//     // zero: 3 for a count of up to two digits)
//     Counters[i] = std::make_unique<TStaticPlus>(this, 24002 + i, 3);
//     // in SetupWindow, after the base's: end at once when the template lacks the text
//     if (!Counters[i]->IsValid()) { CloseWindow(IdCancel); return; }
//     Counters[i]->SetNumber(count);
//
// A text longer than the text length, or wider than the place the template gives it, is
// still shown whole, never cut: the counter that reaches 100 or 32767 shows every digit. A
// text too wide for its place (and that cannot wrap into it) widens the label on the side
// its alignment leaves free (both sides when centred), within the dialog; a shorter text
// later gives the label its own place back.

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>

namespace numbora {

class TTemplateDialog;

class TStaticPlus {
public:
    // Binds to static text `id` of `dialog`; `textLength` counts the terminating zero.
    TStaticPlus(TTemplateDialog* dialog, int id, int textLength);
    TStaticPlus(const TStaticPlus&) = delete;
    TStaticPlus& operator=(const TStaticPlus&) = delete;
    ~TStaticPlus();

    // False when the template has no static text with that id.
    bool IsValid() const { return !Label.isNull(); }
    QLabel* Control() const { return Label.data(); }
    int TextLength() const { return Length; }

    // The text's leading decimal number (see number_text.h); 0 when there is none or no text.
    int16_t GetNumber() const;
    // Shows `value` in decimal ("5", "0", "-3"), whole.
    void SetNumber(int16_t value);

    QString GetText() const;
    // Shows `text` whole.
    void SetText(const QString& text);

private:
    void FitText();

    QPointer<QLabel> Label;
    int Length;
    QRect Place; // the template's place of the label
};

} // namespace numbora
