#pragma once

// The command strings of the Program Manager interface, read without Qt:
// "[CreateGroup(\"Numbora\")][ShowGroup(\"Numbora\",1)]" is two commands, each a name and its
// arguments. An argument is either between double quotes, taken as it stands, or unquoted,
// with the blanks around it dropped. A quoted argument cannot hold a double quote, and an
// unquoted one no quote, comma, parenthesis or bracket.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbora {

struct TProgmanCommand {
    std::string Name;
    std::vector<std::string> Arguments;

    bool operator==(const TProgmanCommand&) const = default;
};

// The commands of `text` in order, or none when the text is not a well-formed sequence of at
// least one command. A text that holds a control character (a line break, a tab) or is not
// UTF-8 is refused whole: nothing in it may start a new line in a file made from it.
std::optional<std::vector<TProgmanCommand>> ParseProgmanCommands(std::string_view text);

// The words of an item's command line written as a POSIX shell quotes them: a blank ends a
// word, text between single quotes is taken as it stands, and outside them a backslash takes
// the next character as it stands ("'/home/it'\\''s/numbora-help' '/home/it'\\''s/NUMBORA.HLP'"
// is two words). None for an open quote or a backslash at the end; no expansion of any kind.
std::optional<std::vector<std::string>> SplitShellWords(std::string_view line);

// True when `text` is valid UTF-8 without control characters.
bool IsPrintableUtf8(std::string_view text);

} // namespace numbora
