#include "install/status_dialog.h"

#include "install/install_resources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>

namespace numbora {

TStatusDialog::TStatusDialog(QWidget* parent)
    : TDialogPlus(parent, LoadInstallTemplate(DialogStatus), CentreWindow),
      ActionText(ControlAs<QLabel>(ControlAction)), ObjectText(ControlAs<QLabel>(ControlObject)) {
    ShowInstallerIcons(*this);
}

TStatusDialog::~TStatusDialog() = default;

void TStatusDialog::Present() {
    // Its owner, the installation dialog, is hidden while the files are handled. The window
    // manager keeps a dialog above the window it belongs to only while that one is shown: without
    // this, the first message box raises the blue background over the status for the rest of
    // the installation.
    QWidget* owner = parentWidget();
    while (owner != nullptr && !owner->isVisible()) {
        owner = owner->parentWidget();
    }
    if (owner != nullptr) {
        winId();
        owner->window()->winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    Create();
    // The work that follows keeps the event loop busy: the window must be up and drawn first.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    repaint();
    QCoreApplication::processEvents();
}

void TStatusDialog::SetAction(const QString& text) {
    ActionString = text;
    Display(ActionText, text);
}

void TStatusDialog::SetObject(const QString& text) {
    ObjectString = text;
    Display(ObjectText, text);
}

void TStatusDialog::Display(QLabel* label, const QString& text) {
    if (label == nullptr) {
        return;
    }
    // A path wider than the line keeps its start and its file name.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    label->setToolTip(text);
    if (isVisible()) {
        label->repaint();
        // Lets the window system show the new text while the files are being copied. Input
        // is taken now, not kept for later: a key pressed meanwhile reaches this dialog, which
        // has nothing to press, and never the next question.
        QCoreApplication::processEvents();
    }
}

// No button of its own, and Escape does not close it.
void TStatusDialog::Command(int) {}

void TStatusDialog::reject() {}

} // namespace numbora
