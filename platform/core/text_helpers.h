#pragma once

// The owned texts of the collections and file commands: file names and their titles.
// Plain C++, shared with the Qt-free records.

#include <optional>
#include <string>

namespace numbora {

// Replaces the owned text with a copy of `text`; no text leaves it empty (absent).
void SetString(std::optional<std::string>& owned, const char* text);

// Stores the title of `path` (its last component, the file name with its extension) with
// SetString; no path leaves the title absent. Linux names are not 8.3: the whole name is kept.
void SetFileTitle(std::optional<std::string>& owned, const char* path);

} // namespace numbora
