#include "install/status_dialog.h"

#include "install/install_resources.h"

#include <QCoreApplication>
#include <QLabel>

namespace numbora {

TStatusDialog::TStatusDialog(QWidget* parent)
    : TDialogPlus(parent, LoadInstallTemplate(DialogStatus), CentreWindow),
      ActionText(ControlAs<QLabel>(ControlAction)), ObjectText(ControlAs<QLabel>(ControlObject)) {
    ShowInstallerIcons(*this);
}

TStatusDialog::~TStatusDialog() = default;

void TStatusDialog::SetAction(const QString& text) {
    ActionString = text;
    Show(ActionText, text);
}

void TStatusDialog::SetObject(const QString& text) {
    ObjectString = text;
    Show(ObjectText, text);
}

void TStatusDialog::Show(QLabel* label, const QString& text) {
    if (label == nullptr) {
        return;
    }
    // A path wider than the line keeps its start and its file name.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    label->setToolTip(text);
    if (isVisible()) {
        label->repaint();
        // Lets the window system show the new text while the files are being copied; what the
        // user types meanwhile waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// No button of its own, and Escape does not close it.
void TStatusDialog::Command(int) {}

void TStatusDialog::reject() {}

} // namespace numbora
