/*
 * Turns the program's message requests into modal QMessageBox windows and their sounds into
 * desktop sound events. Beep passes an event name to TSound and falls back to Qt's beep when Play
 * returns false. Show translates icon and buttons to Qt's values, blocks until the box closes,
 * then translates the clicked button back into a TAnswer. The sound context is kept between calls,
 * while a box lives for one call.
 */
#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#ifdef NUMBORA_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace numbora {

struct TQtMessageBoxes::TSound {
#ifdef NUMBORA_HAVE_CANBERRA
    ca_context* Context = nullptr;
    // Set when no context could be created and not cleared again, so later calls go straight to
    // the beep. A sound that fails on an existing context does not set it.
    bool Failed = false;

    ~TSound() {
        if (Context != nullptr) {
            ca_context_destroy(Context);
        }
    }

    // False when there is no sound server (or no theme sound); the caller beeps instead.
    bool Play(const char* event) {
        if (Failed) {
            return false;
        }
        if (Context == nullptr && ca_context_create(&Context) != CA_SUCCESS) {
            Context = nullptr;
            Failed = true;
            return false;
        }
        return ca_context_play(Context, 0, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                               "Numbora message", nullptr) == CA_SUCCESS;
    }
#else
    bool Play(const char*) {
        return false;
    }
#endif
};

namespace {

const char* SoundEvent(TIcon kind) {
    switch (kind) {
    case TIcon::Stop:
        return "dialog-error";
    case TIcon::Exclamation:
        return "dialog-warning";
    case TIcon::Question:
        return "dialog-question";
    case TIcon::Information:
        break;
    }
    return "dialog-information";
}

QMessageBox::Icon BoxIcon(TIcon icon) {
    switch (icon) {
    case TIcon::Stop:
        return QMessageBox::Critical;
    case TIcon::Exclamation:
        return QMessageBox::Warning;
    case TIcon::Question:
        return QMessageBox::Question;
    case TIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons BoxButtons(TButtons buttons) {
    switch (buttons) {
    case TButtons::Ok:
        return QMessageBox::Ok;
    case TButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case TButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TButtons::YesNoCancel:
        break;
    }
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
}

} // namespace

TQtMessageBoxes::TQtMessageBoxes() : Sound(std::make_unique<TSound>()) {}

// Defined here because deleting through the unique_ptr needs the complete TSound.
TQtMessageBoxes::~TQtMessageBoxes() = default;

void TQtMessageBoxes::Beep(TIcon kind) {
    if (!Sound->Play(SoundEvent(kind))) {
        QApplication::beep();
    }
}

TAnswer TQtMessageBoxes::Show(TWindowHandle owner, const std::string& text,
                              const std::string& caption, TIcon icon, TButtons buttons) {
    QWidget* parent = WidgetFromHandle(owner);
    // The handle may belong to a child control, so the box is tied to that control's top-level
    // window.
    QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    BoxButtons(buttons), parent != nullptr ? parent->window() : nullptr);
    // Keeps text that looks like markup from being shown as rich text.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
    case TButtons::Ok:
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case TButtons::YesNo:
        box.setEscapeButton(QMessageBox::No);
        break;
    case TButtons::RetryCancel:
    case TButtons::YesNoCancel:
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return TAnswer::Ok;
    case QMessageBox::Retry:
        return TAnswer::Retry;
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    case QMessageBox::Cancel:
        return TAnswer::Cancel;
    default:
        break;
    }
    // Reached when the clicked button is none of those above; the answer then depends on the
    // button set alone.
    return EscapeAnswer(buttons);
}

void InstallQtMessageBoxes() {
    // A static object outlives this call, so the pointer handed over stays good; a second call
    // hands over the same one.
    static TQtMessageBoxes boxes;
    SetMessageBoxes(&boxes);
}

} // namespace numbora
