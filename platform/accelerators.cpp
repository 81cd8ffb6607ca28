/*
 * Turns key presses into command ids by way of tables read from JSON resources.
 * LoadAcceleratorTable fetches the text of a table and ParseAcceleratorTable gives either a
 * complete table or nothing. Match then reduces a key event to a character code with CharacterCode
 * and looks for the first entry that fits. Zero stands for "no character" throughout, so it can't
 * be used as a key.
 */
#include "platform/accelerators.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QKeySequence>

namespace numbora {

int CharacterCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier) {
        return 0;
    }
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const int key = event.key();
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Worked out from the key, not from the event's text: Ctrl+M gives 77 - 65 + 1 = 13, the
        // same code as Enter, so one character entry serves both.
        return key - Qt::Key_A + 1;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? 10 : 13;
    case Qt::Key_Tab:
        return control ? 0 : 9;
    case Qt::Key_Backspace:
        return control ? 127 : 8;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = event.text();
    // Control with a key not handled above, such as a digit, types nothing here, and neither does
    // text longer than one UTF-16 unit.
    return !control && text.size() == 1 ? text.at(0).unicode() : 0;
}

std::optional<int> TAcceleratorTable::Match(const QKeyEvent& event) const {
    // The keypad modifier is masked out, so a virtual key pressed on the numeric pad still counts
    // as unmodified.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int character = CharacterCode(event);
    // Table order matters: when two entries fit the same press, the earlier one wins.
    for (const TAccelerator& accelerator : Keys) {
        if (accelerator.VirtualKey ? event.key() == accelerator.Key && held == Qt::NoModifier
                                   : character != 0 && character == accelerator.Key) {
            return accelerator.Command;
        }
    }
    return std::nullopt;
}

std::optional<TAcceleratorTable> ParseAcceleratorTable(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    TAcceleratorTable table;
    table.Id = document.object().value(QStringLiteral("id")).toInt(0);
    if (table.Id == 0) {
        return std::nullopt;
    }
    for (const QJsonValue& value : document.object().value(QStringLiteral("keys")).toArray()) {
        const QJsonObject object = value.toObject();
        TAccelerator accelerator;
        accelerator.Command = object.value(QStringLiteral("command")).toInt(0);
        if (object.contains(QStringLiteral("virtkey"))) {
            const QKeySequence sequence(object.value(QStringLiteral("virtkey")).toString());
            if (sequence.isEmpty()) {
                return std::nullopt;
            }
            accelerator.VirtualKey = true;
            accelerator.Key = sequence[0].key();
        } else {
            accelerator.Key = object.value(QStringLiteral("char")).toInt(0);
        }
        // A missing or non-numeric value reads as 0, and one such entry rejects the whole table.
        if (accelerator.Key == 0 || accelerator.Command == 0) {
            return std::nullopt;
        }
        table.Keys.push_back(accelerator);
    }
    return table;
}

std::optional<TAcceleratorTable> LoadAcceleratorTable(int id) {
    QFile file(QStringLiteral(":/ui/accelerators_%1.json").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    std::optional<TAcceleratorTable> table = ParseAcceleratorTable(file.readAll());
    if (table && table->Id != id) {
        return std::nullopt;
    }
    return table;
}

} // namespace numbora
