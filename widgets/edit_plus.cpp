/*
 * Binds to a line edit of a dialog and passes text through it, with the number methods built on
 * the text methods. The guarded pointer becomes null when the edit is destroyed, so GetText then
 * reads as empty and the setters do nothing. The typing limit lives in the edit's own maximum
 * length, which rises for a longer program text.
 */
#include "widgets/edit_plus.h"

#include "platform/template_dialog.h"
#include "widgets/number_text.h"

#include <QLineEdit>
#include <algorithm>

namespace numbora {
namespace {

// The box takes `limit` typed characters, and keeps a longer text the program put there
// until the user shortens it.
void LimitTyping(QLineEdit* edit, int limit) {
    edit->setMaxLength(std::max(limit, static_cast<int>(edit->text().size())));
}

} // namespace

TEditPlus::TEditPlus(TTemplateDialog* dialog, int id, int textLength)
    : Edit(dialog != nullptr ? dialog->ControlAs<QLineEdit>(id) : nullptr), Length(textLength) {
    if (Edit.isNull()) {
        return;
    }
    const int limit = std::max(0, Length - 1);
    LimitTyping(Edit, limit);
    QLineEdit* edit = Edit.data();
    // textEdited reports the user's changes but not setText. With a limit of 2 and 32767 shown,
    // deleting one digit lowers the maximum from 5 to 4.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit, limit] { LimitTyping(edit, limit); });
}

TEditPlus::~TEditPlus() = default;

int16_t TEditPlus::GetNumber() const {
    return NumberFromText(GetText());
}

void TEditPlus::SetNumber(int16_t value) {
    SetText(QString::number(value));
}

QString TEditPlus::GetText() const {
    return Edit.isNull() ? QString() : Edit->text();
}

void TEditPlus::SetText(const QString& text) {
    if (Edit.isNull()) {
        return;
    }
    // The maximum must rise before the text goes in, or QLineEdit would cut it.
    Edit->setMaxLength(std::max(Edit->maxLength(), static_cast<int>(text.size())));
    Edit->setText(text);
    LimitTyping(Edit, std::max(0, Length - 1));
}

void TEditPlus::TakeFocus() {
    if (Edit.isNull()) {
        return;
    }
    Edit->setFocus();
    Edit->selectAll();
}

} // namespace numbora
