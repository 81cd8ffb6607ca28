/*
 * Copies C strings into optional texts, where absent and empty are different states.
 */
#include "platform/core/text_helpers.h"

#include <cstring>

namespace numbora {

void SetString(std::optional<std::string>& owned, const char* text) {
    if (text == nullptr) {
        owned.reset();
    } else {
        owned.emplace(text);
    }
}

void SetFileTitle(std::optional<std::string>& owned, const char* path) {
    if (path == nullptr) {
        SetString(owned, nullptr);
        return;
    }
    const char* slash = std::strrchr(path, '/');
    // Without a slash the whole path is the title; a path ending in one gives an empty, but
    // present, title.
    SetString(owned, slash != nullptr ? slash + 1 : path);
}

} // namespace numbora
