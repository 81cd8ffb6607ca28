#pragma once

// A number box: the single-line edit box with id `id` that the dialog's template built,
// read and written as a whole number. The template's QLineEdit stays in place (its
// label's mnemonic, tab order, alignment and digit-only style keep working); TEditPlus only
// binds to it. How a dialog uses one:
//
//     // in the constructor, one owned object per box (text length counts a final zero, as
//     // the program always has: 3 for a number of up to two digits, 20 for a date box)
//     Numbers[i] = std::make_unique<TEditPlus>(this, 22001 + i, 3);
//     // in SetupWindow, after the base's: end at once when the template lacks the box
//     if (!Numbers[i]->IsValid()) { CloseWindow(IdCancel); return; }
//     Numbers[i]->SetNumber(value);
//     // on OK
//     const int16_t n = Numbers[i]->GetNumber();
//
// Typing stops at the text length less one character (a number box takes two characters; the
// third is refused). A text set by the program (SetNumber, SetText) is never cut to that
// length: 32767 in a number box shows "32767", and the user may shorten it but never lengthen
// it again past the limit. Set texts through SetText, not through the QLineEdit, which would
// cut them.

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <cstdint>

namespace numbora {

class TTemplateDialog;

class TEditPlus {
public:
    // Binds to edit box `id` of `dialog`; `textLength` counts the terminating zero.
    TEditPlus(TTemplateDialog* dialog, int id, int textLength);
    TEditPlus(const TEditPlus&) = delete;
    TEditPlus& operator=(const TEditPlus&) = delete;
    ~TEditPlus();

    // False when the template has no single-line edit box with that id.
    bool IsValid() const { return !Edit.isNull(); }
    QLineEdit* Control() const { return Edit.data(); }
    int TextLength() const { return Length; }

    // The text's leading decimal number (see number_text.h); 0 when there is none or no box.
    int16_t GetNumber() const;
    // Shows `value` in decimal ("5", "0", "-3"), whole.
    void SetNumber(int16_t value);

    QString GetText() const;
    // Shows `text` whole, however long.
    void SetText(const QString& text);
    // Gives the box the focus with its text selected, as if the user had tabbed to it: what
    // is typed first replaces the text instead of joining it.
    void TakeFocus();

private:
    QPointer<QLineEdit> Edit;
    int Length;
};

} // namespace numbora
