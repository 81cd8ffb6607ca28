#pragma once

// Accelerator tables as data (":/ui/accelerators_<id>.json"):
//   { "id": 10000, "keys": [ { "virtkey": "F1", "command": 100 },
//                            { "char": 1, "command": 104 }, ... ] }
// A virtual-key accelerator fires on that key without modifiers; a character accelerator
// fires on the typed character code: Ctrl+A is 1 ... Ctrl+Z is 26, Enter is 13 (as Ctrl+M),
// Tab 9, Backspace 8, Escape 27.

#include <QByteArray>
#include <optional>
#include <vector>

class QKeyEvent;

namespace numbora {

struct TAccelerator {
    bool VirtualKey = false;
    int Key = 0; // a Qt::Key for virtual keys, else the character code
    int Command = 0;
};

struct TAcceleratorTable {
    int Id = 0;
    std::vector<TAccelerator> Keys;

    // The command of the key press, or nothing.
    std::optional<int> Match(const QKeyEvent& event) const;
};

std::optional<TAcceleratorTable> ParseAcceleratorTable(const QByteArray& json);
std::optional<TAcceleratorTable> LoadAcceleratorTable(int id);

// The character a key press types, as the accelerators see it; 0 for none (Alt held, or a
// key that types nothing).
int CharacterCode(const QKeyEvent& event);

} // namespace numbora
