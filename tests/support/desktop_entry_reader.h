#pragma once

// Reads desktop entries back the way a desktop does, written from the freedesktop.org rules
// and apart from the code that writes them: the keys of the [Desktop Entry] group, the string
// escapes, and the Exec line's quoting and "%%".

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace numbora::test {

// The keys of the file's [Desktop Entry] group with their raw values; none when a key comes
// twice, a line is neither key, comment nor group, or the group is missing.
inline std::optional<std::map<std::string, std::string>> ReadDesktopEntry(const std::string& path) {
    std::ifstream in(path);
    std::map<std::string, std::string> keys;
    std::string line;
    bool inEntry = false;
    bool seenEntry = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            seenEntry = seenEntry || inEntry;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            return std::nullopt;
        }
        if (inEntry && !keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second) {
            return std::nullopt;
        }
    }
    if (!seenEntry) {
        return std::nullopt;
    }
    return keys;
}

// A string value with its escapes undone; none for an unknown escape.
inline std::optional<std::string> UnescapeDesktopString(const std::string& raw) {
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            value += raw[i];
            continue;
        }
        if (++i == raw.size()) {
            return std::nullopt;
        }
        switch (raw[i]) {
        case 's':
            value += ' ';
            break;
        case 'n':
            value += '\n';
            break;
        case 't':
            value += '\t';
            break;
        case 'r':
            value += '\r';
            break;
        case '\\':
            value += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return value;
}

// The arguments that an Exec value (its string escapes undone) runs: quoting undone, then "%%"
// as "%". None when the line breaks the rules: an open quote, a reserved character outside
// quotes, a wrong escape inside them, or a field code, which no item of ours has.
inline std::optional<std::vector<std::string>> SplitDesktopExec(const std::string& exec) {
    static const std::string Reserved = "\t\n\"'\\><~|&;$*?#()`";
    std::vector<std::string> quoted;
    std::size_t i = 0;
    while (i < exec.size()) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        if (exec[i] == '"') {
            for (++i;; ++i) {
                if (i == exec.size()) {
                    return std::nullopt;
                }
                if (exec[i] == '"') {
                    ++i;
                    break;
                }
                if (exec[i] == '\\') {
                    if (++i == exec.size() ||
                        std::string("\"`$\\").find(exec[i]) == std::string::npos) {
                        return std::nullopt;
                    }
                } else if (exec[i] == '`' || exec[i] == '$') {
                    return std::nullopt;
                }
                argument += exec[i];
            }
            if (i < exec.size() && exec[i] != ' ') {
                return std::nullopt;
            }
        } else {
            for (; i < exec.size() && exec[i] != ' '; ++i) {
                if (Reserved.find(exec[i]) != std::string::npos) {
                    return std::nullopt;
                }
                argument += exec[i];
            }
        }
        quoted.push_back(argument);
    }
    std::vector<std::string> arguments;
    for (const std::string& argument : quoted) {
        std::string plain;
        for (std::size_t k = 0; k < argument.size(); ++k) {
            if (argument[k] == '%') {
                if (k + 1 == argument.size() || argument[k + 1] != '%') {
                    return std::nullopt;
                }
                ++k;
            }
            plain += argument[k];
        }
        arguments.push_back(plain);
    }
    return arguments;
}

} // namespace numbora::test
