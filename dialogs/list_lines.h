#pragma once

// What the lines and captions of the results list and the entries list share: their
// buttons, the caption with the collection's file name, and the lines' numbers in columns.

#include <QString>
#include <cstdint>
#include <string>

namespace numbora {

inline constexpr int ControlListAdd = 51;
inline constexpr int ControlListModify = 52;
inline constexpr int ControlListDelete = 53;
inline constexpr int ControlListCheck = 54;
inline constexpr int ControlListDone = 55;

// "Numbora - " and the collection's short name ("<untitled>" without a file), whole: the
// window manager shortens the caption where it must.
QString ListCaption(const std::string& name);

// Appends ", " unless the number is the `first`, then `opening`, then the number; a number of
// one digit after two blanks, which are about as wide as a digit in the dialog font, so the
// digits line up in columns.
void AppendListNumber(QString& line, int16_t number, bool first, QLatin1String opening = {});

} // namespace numbora
