#pragma once

// The base of every dialog of the program: a template dialog that places itself with its
// placement flags (CentreWindow: over its owner) once it exists, before it is shown.

#include "platform/template_dialog.h"
#include "widgets/position_window.h"

#include <cstdint>

namespace numbora {

class TDialogPlus : public TTemplateDialog {
    Q_OBJECT

public:
    TDialogPlus(QWidget* parent, int templateId, int16_t position = CentreWindow);
    TDialogPlus(QWidget* parent, const TDialogTemplate& dialogTemplate,
                int16_t position = CentreWindow);
    ~TDialogPlus() override;

protected:
    // The base's set-up, then the placement. Derived dialogs call this first.
    void SetupWindow() override;

    int16_t Position;
};

} // namespace numbora
