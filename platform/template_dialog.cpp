/*
 * Turns a dialog template into Qt widgets and runs the result as a modal or modeless dialog. Build
 * fixes the font and base units first, since ToPixels depends on them, then creates the controls
 * in template order and links labels to them. Showing the dialog goes through RunSetup, which
 * calls SetupWindow once. Routed clicks, accept and reject meet in Command, and CloseWindow ends
 * the dialog with a code.
 */
#include "platform/template_dialog.h"

#include "platform/app_setup.h"
#include "platform/grey_look.h"
#include "platform/picture_button.h"
#include "platform/resource_ids.h"
#include "platform/shade.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

namespace numbora {
namespace {

// Dynamic property that holds a control's template id; ControlId reads it back, and lookups
// compare it rather than the object name.
const char* const IdProperty = "numboraId";

// a * b / c, rounded half away from zero, as the dialog-unit conversion always did.
int MulDiv(int a, int b, int c) {
    // The wide product cannot overflow. With a positive c, 7 * 6 / 4 is (42 + 2) / 4 = 11, and -7
    // * 6 / 4 is (-42 - 2) / 4 = -11.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// "&Date" -> "Date", "&&" -> "&": the text of a label that has no control to lead to.
QString WithoutMnemonics(const QString& text) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Drops the ampersand and copies the next character unexamined, which is how a doubled one
        // leaves a single one. An ampersand at the very end has nothing to mark and is kept.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        result.append(text[i]);
    }
    return result;
}

// Judges by the template's kind, not the widget's focus policy; Build uses it to find the control
// a label leads to.
bool TakesFocus(TControlKind kind) {
    switch (kind) {
    case TControlKind::Static:
    case TControlKind::Frame:
    case TControlKind::GroupBox:
    case TControlKind::Bitmap:
    case TControlKind::Shade:
        return false;
    default:
        return true;
    }
}

// Gives the horizontal part only, and callers add the vertical one. "center" wins when both styles
// are present.
Qt::Alignment TextAlignment(const TControlTemplate& control) {
    if (control.HasStyle(QStringLiteral("center"))) {
        return Qt::AlignHCenter;
    }
    if (control.HasStyle(QStringLiteral("right"))) {
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

bool IsGreyClass(const QString& className) {
    return className.startsWith(QStringLiteral("bordlg"), Qt::CaseInsensitive);
}

} // namespace

TTemplateDialog::TTemplateDialog(QWidget* parent, int templateId) : QDialog(parent) {
    if (std::optional<TDialogTemplate> loaded = LoadDialogTemplate(templateId)) {
        Template = std::move(*loaded);
        Valid = true;
    } else {
        // The id is kept so that TemplateId still answers for a template that could not be loaded;
        // Build then makes an empty dialog.
        Template.Id = templateId;
    }
    Build();
}

TTemplateDialog::TTemplateDialog(QWidget* parent, const TDialogTemplate& dialogTemplate)
    : QDialog(parent), Template(dialogTemplate), Valid(true) {
    Build();
}

TTemplateDialog::~TTemplateDialog() = default;

QRect TTemplateDialog::ToPixels(const QRect& dialogUnits) const {
    // With BaseX 6 and BaseY 13, the units (7, 7, 50, 14) become (11, 11, 75, 23). Position and
    // size are rounded separately, so a right or bottom edge can differ by a pixel from one
    // converted directly.
    return {MulDiv(dialogUnits.x(), BaseX, 4), MulDiv(dialogUnits.y(), BaseY, 8),
            MulDiv(dialogUnits.width(), BaseX, 4), MulDiv(dialogUnits.height(), BaseY, 8)};
}

void TTemplateDialog::Build() {
    Font = numbora::DialogFont(Template.FontName, Template.FontSize);
    // Must come before the controls are made: they inherit this font, and the combo box takes its
    // height from a size hint.
    setFont(Font);
    const QFontMetrics metrics(Font);
    // The lower bound of 1 keeps a font with empty metrics from shrinking the whole layout to
    // nothing.
    BaseX = std::max(1, metrics.averageCharWidth());
    BaseY = std::max(1, metrics.height());

    // CustomizeWindowHint switches off Qt's default title bar buttons, so the close button appears
    // only when the template has "sysmenu".
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (Template.HasStyle(QStringLiteral("sysmenu"))) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(Template.Caption);
    if (IsGreyClass(Template.ClassName)) {
        ApplyGreyLook(this);
    }

    const QRect area = ToPixels(Template.Rect);
    setFixedSize(area.size());
    // The template's place is relative to the owner's client area.
    const QPoint origin =
        parentWidget() != nullptr ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    move(origin + area.topLeft());

    for (const TControlTemplate& control : Template.Controls) {
        BuildControl(control);
    }

    // A label's mnemonic leads to the next control that takes the focus.
    for (size_t i = 0; i < Template.Controls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(Controls[i]);
        if (label == nullptr || label->textFormat() != Qt::PlainText ||
            !Template.Controls[i].Text.contains(u'&')) {
            continue;
        }
        QWidget* buddy = nullptr;
        for (size_t j = i + 1; j < Template.Controls.size() && buddy == nullptr; ++j) {
            if (TakesFocus(Template.Controls[j].Kind)) {
                buddy = Controls[j];
            }
        }
        // QLabel treats an ampersand as a mnemonic only when it has a buddy. "&Date" before an
        // edit field therefore gets one, while without a control to lead to it becomes "Date".
        // Under "noprefix" ampersands are ordinary text, so "R&D" stays as it is and gets no
        // buddy.
        if (buddy != nullptr && !Template.Controls[i].HasStyle(QStringLiteral("noprefix"))) {
            label->setBuddy(buddy);
        } else {
            label->setText(Template.Controls[i].HasStyle(QStringLiteral("noprefix"))
                               ? Template.Controls[i].Text
                               : WithoutMnemonics(Template.Controls[i].Text));
        }
    }
}

namespace {

QWidget* MakeStatic(const TControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(control.Text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(TextAlignment(control) | Qt::AlignTop);
    label->setWordWrap(!control.HasStyle(QStringLiteral("simple")));
    return label;
}

QWidget* MakeFrame(const TControlTemplate& control, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(control.HasStyle(QStringLiteral("blackframe"))
                             ? QFrame::Box | QFrame::Plain
                             : QFrame::Box | QFrame::Sunken);
    return frame;
}

QWidget* MakeEdit(const TControlTemplate& control, QWidget* parent) {
    if (control.HasStyle(QStringLiteral("multiline"))) {
        auto* edit = new QPlainTextEdit(control.Text, parent);
        edit->setReadOnly(control.HasStyle(QStringLiteral("readonly")));
        // Tab moves to the next control instead of entering a tab character.
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto* edit = new QLineEdit(control.Text, parent);
    edit->setReadOnly(control.HasStyle(QStringLiteral("readonly")));
    edit->setAlignment(TextAlignment(control) | Qt::AlignVCenter);
    if (control.HasStyle(QStringLiteral("password"))) {
        edit->setEchoMode(QLineEdit::Password);
    }
    // The pattern also accepts empty text, so the field can be cleared. The edit owns the
    // validator.
    if (control.HasStyle(QStringLiteral("number"))) {
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return edit;
}

QWidget* MakeGroupBox(const TControlTemplate& control, QWidget* parent) {
    auto* group = new QGroupBox(control.Text, parent);
    // The controls inside the box are its siblings, not its children, so the box must let their
    // clicks through.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

QWidget* MakeListBox(const TControlTemplate& control, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSortingEnabled(control.HasStyle(QStringLiteral("sort")));
    if (control.HasStyle(QStringLiteral("multiplesel"))) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    } else if (control.HasStyle(QStringLiteral("extendedsel"))) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    return list;
}

QWidget* MakeComboBox(const TControlTemplate& control, QWidget* parent, QRect& geometry) {
    auto* combo = new QComboBox(parent);
    // Either style allows free typing; without them the user can only pick from the list.
    combo->setEditable(control.HasStyle(QStringLiteral("dropdown")) ||
                       control.HasStyle(QStringLiteral("simple")));
    // The template's height is the open list's; the closed box keeps its own.
    geometry.setHeight(combo->sizeHint().height());
    return combo;
}

QWidget* MakeScrollBar(const TControlTemplate& control, QWidget* parent) {
    return new QScrollBar(control.HasStyle(QStringLiteral("vert")) ? Qt::Vertical : Qt::Horizontal,
                          parent);
}

QWidget* MakeCustom(const TControlTemplate& control, QWidget* parent) {
    auto* widget = new QWidget(parent);
    // An empty widget that carries its class name as a property. ReplaceControl can put a working
    // widget in its place.
    widget->setProperty("numboraClass", control.ClassName);
    return widget;
}

} // namespace

void TTemplateDialog::RouteClicks(QAbstractButton* button, int id) {
    // The id is captured by value, and Command is virtual, so a derived dialog's override receives
    // the click.
    connect(button, &QAbstractButton::clicked, this, [this, id] { Command(id); });
}

QWidget* TTemplateDialog::MakeButton(const TControlTemplate& control, QRect& geometry) {
    // A Bitmap control with bit 0x8000 set is a picture alone: its clicks are not routed to
    // Command, and it takes its picture's size if it has one.
    const bool pictureOnly = control.Kind == TControlKind::Bitmap && (control.Bits & 0x8000U) != 0;
    auto* button = new TPictureButton(control.Id, control.Text, this, pictureOnly);
    button->setDefault(control.Kind == TControlKind::DefButton);
    if (!pictureOnly) {
        RouteClicks(button, control.Id);
    }
    if (pictureOnly && button->HasPicture()) {
        geometry.setSize(button->sizeHint());
    } else {
        geometry = button->PlaceInSlot(geometry);
    }
    return button;
}

QWidget* TTemplateDialog::MakeCheckBox(const TControlTemplate& control) {
    auto* box = new QCheckBox(control.Text, this);
    RouteClicks(box, control.Id);
    return box;
}

QWidget* TTemplateDialog::MakeRadio(const TControlTemplate& control) {
    // BuildControl appends a widget after making it, so the last entry here is still the preceding
    // control.
    const bool afterRadio = !Controls.empty() && qobject_cast<QRadioButton*>(Controls.back());
    auto* radio = new QRadioButton(control.Text, this);
    // Radio buttons form a group from one marked "group" (or the first after another kind of
    // control) up to the next such one.
    if (RadioGroup == nullptr || !afterRadio || control.HasStyle(QStringLiteral("group"))) {
        RadioGroup = new QButtonGroup(this);
    }
    RadioGroup->addButton(radio);
    RouteClicks(radio, control.Id);
    return radio;
}

QWidget* TTemplateDialog::MakeControl(const TControlTemplate& control, QRect& geometry) {
    switch (control.Kind) {
    case TControlKind::Static:
        return MakeStatic(control, this);
    case TControlKind::Frame:
        return MakeFrame(control, this);
    case TControlKind::Edit:
        return MakeEdit(control, this);
    case TControlKind::Button:
    case TControlKind::DefButton:
    case TControlKind::Bitmap:
        return MakeButton(control, geometry);
    case TControlKind::CheckBox:
        return MakeCheckBox(control);
    case TControlKind::Radio:
        return MakeRadio(control);
    case TControlKind::GroupBox:
        return MakeGroupBox(control, this);
    case TControlKind::ListBox:
        return MakeListBox(control, this);
    case TControlKind::ComboBox:
        return MakeComboBox(control, this, geometry);
    case TControlKind::ScrollBar:
        return MakeScrollBar(control, this);
    case TControlKind::Shade:
        return new TShade(TShade::KindFromBits(control.Bits), this);
    case TControlKind::Custom:
        return MakeCustom(control, this);
    }
    // Covers a kind outside the enum, so the caller always gets a widget and needs no null check.
    return MakeCustom(control, this);
}

void TTemplateDialog::BuildControl(const TControlTemplate& control) {
    QRect geometry = ToPixels(control.Rect);
    // May change the geometry, so it has to run before setGeometry.
    QWidget* widget = MakeControl(control, geometry);
    widget->setProperty(IdProperty, control.Id);
    if (control.Id != -1) {
        widget->setObjectName(QString::number(control.Id));
    }
    widget->setGeometry(geometry);
    if (control.HasStyle(QStringLiteral("disabled"))) {
        widget->setEnabled(false);
    }
    if (control.HasStyle(QStringLiteral("hidden"))) {
        // An explicit hide keeps the control hidden when the dialog itself is shown.
        widget->hide();
    }
    // Sent to the bottom of the stacking order so that frames do not cover the controls they
    // surround. The order in Controls is unaffected.
    if (control.Kind == TControlKind::Shade || control.Kind == TControlKind::GroupBox) {
        widget->lower();
    }
    Controls.push_back(widget);
}

int TTemplateDialog::ControlId(const QWidget* control) {
    const QVariant id = control != nullptr ? control->property(IdProperty) : QVariant();
    // A null widget and one without the property both give -1, the same value as a control without
    // an id of its own.
    return id.isValid() ? id.toInt() : -1;
}

QWidget* TTemplateDialog::Control(int id) const {
    for (QWidget* control : Controls) {
        if (ControlId(control) == id) {
            return control;
        }
    }
    return nullptr;
}

bool TTemplateDialog::ReplaceControl(int id, QWidget* widget) {
    const auto place = std::find_if(Controls.begin(), Controls.end(), [id](const QWidget* control) {
        return ControlId(control) == id;
    });
    // On failure nothing has been touched, and the caller still owns the widget.
    if (place == Controls.end() || widget == nullptr) {
        return false;
    }
    QWidget* old = *place;
    // Changing the parent hides the widget, so its visibility is settled near the end.
    widget->setParent(this);
    widget->setGeometry(old->geometry());
    widget->setProperty(IdProperty, id);
    widget->setObjectName(old->objectName());
    widget->setEnabled(old->isEnabled());
    // Directly under the old control, the new one inherits its stacking place once the old one is
    // deleted. The tab order below works likewise, with the new widget inserted right after the
    // old.
    widget->stackUnder(old);
    if (widget->focusPolicy() != Qt::NoFocus) {
        QWidget::setTabOrder(old, widget);
    }
    // Asks isHidden because isVisible is false for every child until the dialog is shown; this way
    // only an explicit hide carries over.
    widget->setVisible(!old->isHidden());
    *place = widget;
    // Pointers obtained earlier for this id dangle from here on. Signals of the new widget are not
    // connected by this method.
    delete old;
    return true;
}

int TTemplateDialog::Execute() {
    // Setup cannot be left to setVisible here: exec() would start its event loop even if the
    // dialog refused to show, and then wait on a hidden window.
    if (RunSetup()) {
        return result();
    }
    return exec();
}

void TTemplateDialog::Create() {
    setModal(false);
    show();
}

void TTemplateDialog::CloseWindow(int code) {
    // The flag tells RunSetup's callers not to show the dialog; done() stores the code that
    // Execute returns.
    if (InSetup) {
        EndedInSetup = true;
    }
    done(code);
}

bool TTemplateDialog::RunSetup() {
    if (!SetupDone) {
        // Set before SetupWindow runs, so that showing the dialog from within it does not start
        // the setup again.
        SetupDone = true;
        // With its platform window made, the dialog knows its frame for the placement.
        create();
        InSetup = true;
        SetupWindow();
        InSetup = false;
    }
    // Stays true once set, so a dialog that ended in its setup refuses later attempts to show it
    // too.
    return EndedInSetup;
}

void TTemplateDialog::setVisible(bool visible) {
    // Also catches a plain show(). After Execute, the setup has already run and this only reads
    // the flag; hiding skips the check.
    if (visible && RunSetup()) {
        return; // it ended itself before it was ever shown
    }
    QDialog::setVisible(visible);
}

void TTemplateDialog::Command(int id) {
    if (id == IdOk) {
        CmOk();
    } else if (id == IdCancel) {
        CmCancel();
    }
}

void TTemplateDialog::CmOk() {
    // CanClose can hold back OK but is not asked on cancel.
    if (CanClose()) {
        CloseWindow(IdOk);
    }
}

void TTemplateDialog::CmCancel() {
    CloseWindow(IdCancel);
}

// Replaces QDialog's own handling so that an override of Command sees Escape too. CloseWindow
// calls done(), not reject() or accept(), so this does not loop, and the end code is 2 rather than
// Qt's 0.
void TTemplateDialog::reject() {
    Command(IdCancel);
}

void TTemplateDialog::accept() {
    Command(IdOk);
}

} // namespace numbora
