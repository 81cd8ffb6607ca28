/*
 * Keeps the placement flags from construction and applies them only in SetupWindow, after the
 * base's set-up, because placing reads and changes the window's current geometry.
 */
#include "widgets/dialog_plus.h"

namespace numbora {

TDialogPlus::TDialogPlus(QWidget* parent, int templateId, int16_t position)
    : TTemplateDialog(parent, templateId), Position(position) {}

TDialogPlus::TDialogPlus(QWidget* parent, const TDialogTemplate& dialogTemplate, int16_t position)
    : TTemplateDialog(parent, dialogTemplate), Position(position) {}

TDialogPlus::~TDialogPlus() = default;

void TDialogPlus::SetupWindow() {
    TTemplateDialog::SetupWindow();
    TPositionWindow(this, Position);
}

} // namespace numbora
