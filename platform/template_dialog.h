#pragma once

// A dialog built from its template (see dialog_template.h): controls placed in dialog units
// converted with the dialog font's metrics (x * average character width / 4,
// y * character height / 8), each findable by its numeric id (and with its id as object
// name), button clicks routed by id to Command, the default button taking Enter, Escape and
// the window's close button ending the dialog with 2 unless the dialog handles command 2.

#include "platform/dialog_template.h"

#include <QDialog>
#include <QFont>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace numbora {

class TTemplateDialog : public QDialog {
    Q_OBJECT

public:
    // Builds the dialog of template `templateId` from the resources for `parent` (the owner;
    // may be null). A missing template gives an empty dialog (IsValid false).
    TTemplateDialog(QWidget* parent, int templateId);
    TTemplateDialog(QWidget* parent, const TDialogTemplate& dialogTemplate);
    ~TTemplateDialog() override;

    bool IsValid() const { return Valid; }
    int TemplateId() const { return Template.Id; }
    const TDialogTemplate& GetTemplate() const { return Template; }

    // Runs the dialog modally and returns its end code (SetupWindow runs first, once). A
    // dialog that ends itself in SetupWindow is never shown: Execute returns that code.
    int Execute();
    // Shows the dialog modeless (the loading notice); SetupWindow runs first, once, and a
    // dialog that ends itself there stays hidden.
    void Create();
    // Ends the dialog with `code`: the modal run returns it; a modeless dialog hides.
    void CloseWindow(int code);

    // The first control with that id, or null; the typed form casts (null when it is not T).
    QWidget* Control(int id) const;
    template <class T> T* ControlAs(int id) const { return qobject_cast<T*>(Control(id)); }
    // Puts `widget` in the place (geometry, id, tab order) of the control with that id, which
    // is deleted; the dialog takes ownership. Returns false when there is no such control.
    bool ReplaceControl(int id, QWidget* widget);

    // The dialog font and dialog-unit conversion of this dialog.
    const QFont& DialogFont() const { return Font; }
    QRect ToPixels(const QRect& dialogUnits) const;

    // The id a control of a template dialog carries (-1 for none).
    static int ControlId(const QWidget* control);

    void setVisible(bool visible) override;

protected:
    // Runs once, when the controls exist and before the dialog is first shown.
    virtual void SetupWindow() {}
    // A button (push, check, radio, picture) with this id was clicked; also 2 for Escape
    // and the close button. By default 1 runs CmOk and 2 runs CmCancel; others do nothing.
    virtual void Command(int id);
    // OK: ends with 1 when CanClose agrees.
    virtual void CmOk();
    // Cancel, Escape, close button: ends with 2.
    virtual void CmCancel();
    virtual bool CanClose() { return true; }

    void reject() override; // Escape and the close button: Command(2)
    void accept() override; // Command(1)

private:
    void Build();
    void BuildControl(const TControlTemplate& control);
    // The widget of a control, one function per kind; `geometry` starts as the template's
    // place in pixels, which a button or combo box adjusts.
    QWidget* MakeControl(const TControlTemplate& control, QRect& geometry);
    QWidget* MakeButton(const TControlTemplate& control, QRect& geometry);
    QWidget* MakeCheckBox(const TControlTemplate& control);
    QWidget* MakeRadio(const TControlTemplate& control);
    void RouteClicks(QAbstractButton* button, int id);
    // Runs SetupWindow the first time; true when the dialog ended itself there.
    bool RunSetup();

    TDialogTemplate Template;
    std::vector<QWidget*> Controls;     // in template order
    QButtonGroup* RadioGroup = nullptr; // the radio group being built
    bool Valid = false;
    bool SetupDone = false;
    bool InSetup = false;
    bool EndedInSetup = false;
    QFont Font;
    int BaseX = 4; // average character width
    int BaseY = 8; // character height
};

} // namespace numbora
