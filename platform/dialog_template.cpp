/*
 * Reads dialog descriptions from JSON into plain structures, without creating widgets.
 * LoadDialogTemplate fetches the resource, ParseDialogTemplate reads the dialog's own fields and
 * ReadControl each control, with ReadRect and ReadStyles shared by both levels. Reading is all or
 * nothing: an invalid rectangle, style or control anywhere makes the whole template fail, so a
 * caller does not get a partly built dialog.
 */
#include "platform/dialog_template.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <utility>

namespace numbora {
namespace {

// The array size must equal the number of entries. A spare entry would have a null name, which
// compares equal to the empty text of a missing kind.
constexpr std::array<std::pair<const char*, TControlKind>, 14> ControlKinds{{
    {"static", TControlKind::Static},
    {"frame", TControlKind::Frame},
    {"edit", TControlKind::Edit},
    {"button", TControlKind::Button},
    {"defbutton", TControlKind::DefButton},
    {"checkbox", TControlKind::CheckBox},
    {"radio", TControlKind::Radio},
    {"groupbox", TControlKind::GroupBox},
    {"listbox", TControlKind::ListBox},
    {"combobox", TControlKind::ComboBox},
    {"scrollbar", TControlKind::ScrollBar},
    {"bitmap", TControlKind::Bitmap},
    {"shade", TControlKind::Shade},
    {"custom", TControlKind::Custom},
}};

std::optional<QRect> ReadRect(const QJsonValue& value) {
    const QJsonArray numbers = value.toArray();
    if (numbers.size() != 4) {
        return std::nullopt;
    }
    for (const QJsonValue& number : numbers) {
        if (!number.isDouble()) {
            return std::nullopt;
        }
    }
    // The last two numbers are width and height, not the right and bottom edges: [10, 20, 50, 14]
    // ends before x = 60 and y = 34.
    return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
}

// Names go to the list, numbers (JSON numbers or "0x8001" texts) into the bits.
bool ReadStyles(const QJsonValue& value, QStringList& styles, uint32_t& bits) {
    if (value.isUndefined()) {
        return true;
    }
    // A single value is treated as a list of one, so "center" and ["center"] mean the same.
    const QJsonArray list = value.isArray() ? value.toArray() : QJsonArray{value};
    for (const QJsonValue& entry : list) {
        if (entry.isDouble()) {
            bits |= static_cast<uint32_t>(entry.toInteger());
            continue;
        }
        if (!entry.isString()) {
            return false;
        }
        const QString text = entry.toString();
        bool isNumber = false;
        // Base 0 lets the prefix choose the base: "0x8001" becomes 32769, while "center" fails to
        // convert and is kept as a name.
        const uint number = text.toUInt(&isNumber, 0);
        if (isNumber) {
            bits |= number;
        } else {
            // HasStyle compares case-sensitively, so names are stored in lower case and must be
            // asked for in lower case.
            styles.append(text.toLower());
        }
    }
    return true;
}

std::optional<TControlTemplate> ReadControl(const QJsonObject& object) {
    TControlTemplate control;
    const QString kind = object.value(QStringLiteral("kind")).toString();
    bool known = false;
    for (const auto& [name, value] : ControlKinds) {
        if (kind == QLatin1String(name)) {
            control.Kind = value;
            known = true;
        }
    }
    const std::optional<QRect> rect = ReadRect(object.value(QStringLiteral("rect")));
    if (!known || !rect) {
        return std::nullopt;
    }
    control.Rect = *rect;
    // Controls without an id get -1, the same as the structure's default.
    control.Id = object.value(QStringLiteral("id")).toInt(-1);
    control.Text = object.value(QStringLiteral("text")).toString();
    control.ClassName = object.value(QStringLiteral("class")).toString();
    if (!ReadStyles(object.value(QStringLiteral("style")), control.Styles, control.Bits)) {
        return std::nullopt;
    }
    return control;
}

} // namespace

std::optional<TDialogTemplate> ParseDialogTemplate(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    TDialogTemplate result;
    result.Id = object.value(QStringLiteral("id")).toInt(0);
    const std::optional<QRect> rect = ReadRect(object.value(QStringLiteral("rect")));
    // An id of 0 doubles as the sign of a missing one, so no template can use it.
    if (result.Id == 0 || !rect) {
        return std::nullopt;
    }
    result.Rect = *rect;
    result.Caption = object.value(QStringLiteral("caption")).toString();
    result.ClassName = object.value(QStringLiteral("class")).toString();
    const QJsonObject font = object.value(QStringLiteral("font")).toObject();
    // The current values serve as fallbacks: a template without a font keeps "MS Sans Serif" at 8
    // points.
    result.FontName = font.value(QStringLiteral("name")).toString(result.FontName);
    result.FontSize = font.value(QStringLiteral("size")).toInt(result.FontSize);
    if (!ReadStyles(object.value(QStringLiteral("style")), result.Styles, result.Bits)) {
        return std::nullopt;
    }
    // A missing list reads as an empty array, so a dialog without controls is valid. The controls
    // keep their order from the file.
    for (const QJsonValue& entry : object.value(QStringLiteral("controls")).toArray()) {
        std::optional<TControlTemplate> control = ReadControl(entry.toObject());
        if (!control) {
            return std::nullopt;
        }
        result.Controls.push_back(std::move(*control));
    }
    return result;
}

std::optional<TDialogTemplate> LoadDialogTemplate(int id) {
    QFile file(QStringLiteral(":/ui/dialog_%1.json").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    std::optional<TDialogTemplate> result = ParseDialogTemplate(file.readAll());
    // The id inside the text must agree with the one in the resource name, so a misnamed resource
    // is refused rather than shown as another dialog.
    if (result && result->Id != id) {
        return std::nullopt;
    }
    return result;
}

} // namespace numbora
