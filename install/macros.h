#pragma once

// The macros of the file table and of the desktop-menu commands: %P% the installation
// directory, %W% the desktop data directory, %G% a group name, %N% an item name, %E% an item's
// command line.

#include <QString>
#include <initializer_list>
#include <utility>

namespace numbora {

// Replaces every occurrence of `macro` in `text` by `value`, in one pass from the start,
// case-sensitively; the value is not searched again in that pass. An empty macro changes
// nothing.
void ExpandMacro(QString& text, const QString& macro, const QString& value);

// The same for several macros at once, in one pass: no value is ever searched for another
// macro, so a "%W%" inside a typed installation path stays as it was typed.
void ExpandMacros(QString& text, std::initializer_list<std::pair<QString, QString>> macros);

} // namespace numbora
