/*
 * Builds strings for desktop menu files by copying the input byte by byte and replacing the
 * characters that have a meaning in the target format. The functions keep no state and report no
 * failure. DesktopExec quotes its arguments first and then passes the whole line through
 * DesktopString, so its result must not be escaped again.
 */
#include "install/desktop_menu/core/desktop_entry_text.h"

#include <cstdint>

namespace numbora {

std::string DesktopString(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\r':
            result += "\\r";
            break;
        case ' ':
            // A blank needs the escape at the start alone, where a reader of the entry would drop
            // it: " a b" becomes "\sa b".
            result += i == 0 ? "\\s" : " ";
            break;
        default:
            result += c;
        }
    }
    return result;
}

// Two layers of escapes add up: the argument a\b is first quoted as "a\\b", and DesktopString then
// doubles each backslash, giving "a\\\\b". An empty argument still yields a pair of quotes and so
// keeps its place.
std::string DesktopExec(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += '"';
        for (const char c : argument) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') {
                line += '\\';
            } else if (c == '%') {
                line += '%';
            }
            line += c;
        }
        line += '"';
    }
    return DesktopString(line);
}

std::string SafeFileName(std::string_view name) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string result;
    // No other name gives a lone "_", because the loop follows each underscore it writes with two
    // hexadecimal digits.
    if (name.empty()) {
        return "_";
    }
    for (const char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            result += c;
        } else if (c >= 'A' && c <= 'Z') {
            result += static_cast<char>(c - 'A' + 'a');
        } else if (c == ' ') {
            result += '-';
        } else {
            // The byte must be unsigned before the shift: with a signed char, 0xc3 would be
            // negative and index outside Hex. A "-" in the name becomes "_2d", which keeps it
            // apart from a blank.
            const auto byte = static_cast<std::uint8_t>(c);
            result += '_';
            result += Hex[byte >> 4];
            result += Hex[byte & 0x0f];
        }
    }
    return result;
}

std::string XmlText(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&apos;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

} // namespace numbora
