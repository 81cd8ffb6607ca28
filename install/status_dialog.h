#pragma once

// The installer's progress dialog (template 11000): what is being done ("Installing file...")
// and the file, group or item it is done to. Shown modeless while the installation runs; it
// has no close button and ignores Escape, and it repaints at once whenever a text changes.

#include "widgets/dialog_plus.h"

class QLabel;

namespace numbora {

class TStatusDialog : public TDialogPlus {
    Q_OBJECT

public:
    static constexpr int ControlAction = 11001;
    static constexpr int ControlObject = 11003;

    explicit TStatusDialog(QWidget* parent);
    ~TStatusDialog() override;

    // Shows the dialog modeless and returns once the window system shows its contents.
    void Present();

    void SetAction(const QString& text);
    void SetObject(const QString& text);

    // The texts as given (the object line may show a long path shortened in the middle).
    QString Action() const { return ActionString; }
    QString Object() const { return ObjectString; }

protected:
    void Command(int id) override;
    void reject() override;

private:
    void Display(QLabel* label, const QString& text);

    QLabel* ActionText;
    QLabel* ObjectText;
    QString ActionString;
    QString ObjectString;
};

} // namespace numbora
