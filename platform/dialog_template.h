#pragma once

// Dialog templates as data: every dialog of the program is described once, in the resources
// (":/ui/dialog_<id>.json"), in dialog units and with the numbers the program uses for its
// controls. TTemplateDialog builds the window from one.
//
// The file format (JSON):
//   { "id": 19000, "caption": "Numbora", "class": "bordlg_gray",
//     "font": { "name": "MS Sans Serif", "size": 10 },
//     "style": ["popup", "visible", "caption", "modalframe"],
//     "rect": [x, y, width, height],
//     "controls": [ { "kind": "static", "id": -1, "text": "...", "rect": [x, y, w, h],
//                     "style": ["center"] }, ... ] }
// A style list may hold names and numbers ("0x8001"); numbers are or-ed into Bits.
// Control kinds:
//   static      text (styles left, center, right, noprefix)
//   frame       a plain etched rectangle (styles blackframe, grayframe, etched)
//   edit        line edit (multiline, readonly, right, center, password, number)
//   button      push button; a picture button when its faces exist (see TPictureButton)
//   defbutton   the same, the default button (takes Enter)
//   checkbox    automatic check box       radio      automatic radio button
//   groupbox    titled frame              listbox    list (sort, notify, multiplesel,
//                                                    extendedsel, usetabstops)
//   combobox    drop-down list (dropdown = editable, dropdownlist = list only)
//   scrollbar   horz or vert              bitmap     the grey look's bitmap button
//                                                    (Bits 0x8000: a picture only, no action)
//   shade       the grey look's shaded frame or line (Bits & 0xF: 1 sunken group,
//               2 horizontal dip, 3 vertical dip, 4 horizontal bump, 5 vertical bump,
//               6 raised group)
//   custom      a placeholder the dialog replaces with its own widget (class names it)

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace numbora {

enum class TControlKind {
    Static,
    Frame,
    Edit,
    Button,
    DefButton,
    CheckBox,
    Radio,
    GroupBox,
    ListBox,
    ComboBox,
    ScrollBar,
    Bitmap,
    Shade,
    Custom,
};

struct TControlTemplate {
    TControlKind Kind = TControlKind::Static;
    int Id = -1;
    QString Text;
    QRect Rect; // dialog units, relative to the client area
    QStringList Styles;
    uint32_t Bits = 0;
    QString ClassName; // custom controls

    bool HasStyle(const QString& name) const { return Styles.contains(name); }
};

struct TDialogTemplate {
    int Id = 0;
    QString Caption;
    QString ClassName; // "bordlg_gray" gives the grey look
    QString FontName = QStringLiteral("MS Sans Serif");
    int FontSize = 8; // points
    QStringList Styles;
    uint32_t Bits = 0;
    QRect Rect; // dialog units; the position is relative to the owner's client area
    std::vector<TControlTemplate> Controls;

    bool HasStyle(const QString& name) const { return Styles.contains(name); }
};

// Reads a template from its JSON text; nothing when the text is not a valid template.
std::optional<TDialogTemplate> ParseDialogTemplate(const QByteArray& json);

// The template with that id from the program's resources (":/ui/dialog_<id>.json").
std::optional<TDialogTemplate> LoadDialogTemplate(int id);

} // namespace numbora
