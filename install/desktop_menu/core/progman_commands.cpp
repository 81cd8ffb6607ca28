/*
 * Turns command strings and shell-quoted command lines into lists of words, or into nothing at the
 * first fault, so a caller does not get a partial result. ParseProgmanCommands first has
 * IsPrintableUtf8 check the whole text, then lets a TReader take one bracketed command after
 * another from a shared position. SplitShellWords works on its own, with different quoting rules:
 * it knows backslashes, which the command strings take as plain characters.
 */
#include "install/desktop_menu/core/progman_commands.h"

#include <cstddef>
#include <cstdint>

namespace numbora {

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A cursor over the text that moves forward and does not go back. When Command or Argument fails,
// Position stays where the fault was found, so the reader must be given up rather than used for
// another try.
class TReader {
public:
    explicit TReader(std::string_view text) : Text(text) {}

    bool AtEnd() const { return Position >= Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : Text[Position]; }
    void SkipBlanks() {
        while (!AtEnd() && Text[Position] == ' ') {
            ++Position;
        }
    }
    bool Take(char c) {
        // Peek gives '\0' at the end as well as for a real zero byte; the AtEnd test stops Take
        // from matching, and stepping past, the end.
        if (Peek() != c || AtEnd()) {
            return false;
        }
        ++Position;
        return true;
    }

    // Reads "[", a name of ASCII letters, an optional argument list and "]", with blanks allowed
    // between these parts. The name must not be empty. Both "[Name]" and "[Name()]" give a command
    // without arguments.
    std::optional<TProgmanCommand> Command() {
        if (!Take('[')) {
            return std::nullopt;
        }
        SkipBlanks();
        TProgmanCommand command;
        while (!AtEnd() && IsNameCharacter(Text[Position])) {
            command.Name += Text[Position++];
        }
        if (command.Name.empty()) {
            return std::nullopt;
        }
        SkipBlanks();
        if (Take('(')) {
            SkipBlanks();
            if (!Take(')')) {
                while (true) {
                    // Argument stops in front of the "," or ")", and the loop takes it. An empty
                    // place counts as an argument: "(a,)" gives "a" and an empty string, and "(,)"
                    // two empty strings.
                    std::optional<std::string> argument = Argument();
                    if (!argument) {
                        return std::nullopt;
                    }
                    command.Arguments.push_back(std::move(*argument));
                    if (Take(')')) {
                        break;
                    }
                    if (!Take(',')) {
                        return std::nullopt;
                    }
                }
            }
            SkipBlanks();
        }
        if (!Take(']')) {
            return std::nullopt;
        }
        return command;
    }

private:
    // One argument with the blanks around it, up to (not including) its "," or ")".
    std::optional<std::string> Argument() {
        SkipBlanks();
        std::string value;
        if (Take('"')) {
            const std::size_t end = Text.find('"', Position);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            // Nothing between the quotes is interpreted, so commas, brackets and blanks inside
            // them belong to the value.
            value = Text.substr(Position, end - Position);
            Position = end + 1;
            SkipBlanks();
        } else {
            while (!AtEnd()) {
                const char c = Text[Position];
                if (c == ',' || c == ')') {
                    break;
                }
                if (c == '"' || c == '(' || c == '[' || c == ']') {
                    return std::nullopt;
                }
                value += c;
                ++Position;
            }
            // Blanks inside an unquoted value stay and those at its end go: "( a b )" gives "a b".
            while (!value.empty() && value.back() == ' ') {
                value.pop_back();
            }
        }
        // Refuses text after a closing quote, as in "\"a\"b", and an unquoted value that runs to
        // the end of the text.
        if (Peek() != ',' && Peek() != ')') {
            return std::nullopt;
        }
        return value;
    }

    // A view, not a copy: the caller's text must outlive the reader.
    std::string_view Text;
    std::size_t Position = 0;
};

} // namespace

// Decodes each sequence to its code point, since the byte pattern alone does not show whether a
// value is allowed. Empty text passes.
bool IsPrintableUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x20 || lead == 0x7f) {
            return false;
        }
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if ((lead & 0xe0) == 0xc0) {
            length = 2;
            code = lead & 0x1fu;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            code = lead & 0x0fu;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text is not read past it.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3fu);
        }
        // Overlong forms, surrogates, values beyond Unicode and the C1 controls.
        static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Smallest is indexed by the sequence length. The bytes c0 af decode to 0x2f, below the
        // 0x80 that two bytes must reach, and are refused; c2 85 decodes to 0x85 and is refused as
        // a C1 control.
        if (code < Smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff ||
            (code >= 0x80 && code <= 0x9f)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::optional<std::vector<std::string>> SplitShellWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Tells an empty quoted word from no word at all: '' gives one empty word, while several
    // blanks in a row give none.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            word += line.substr(i + 1, end - i - 1);
            // Leaves i on the closing quote, which the loop's own increment then passes. The word
            // stays open, so 'a'b is the single word ab.
            i = end;
            inWord = true;
        } else if (c == '\\') {
            if (++i == line.size()) {
                return std::nullopt;
            }
            word += line[i];
            inWord = true;
        } else if (c == ' ') {
            if (inWord) {
                words.push_back(std::move(word));
            }
            // A moved-from string has no specified content, so it is emptied before the next word
            // is gathered.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<std::vector<TProgmanCommand>> ParseProgmanCommands(std::string_view text) {
    if (!IsPrintableUtf8(text)) {
        return std::nullopt;
    }
    TReader reader(text);
    std::vector<TProgmanCommand> commands;
    reader.SkipBlanks();
    // Each pass either consumes at least the "[" or returns, so the loop ends on any input.
    while (!reader.AtEnd()) {
        std::optional<TProgmanCommand> command = reader.Command();
        if (!command) {
            return std::nullopt;
        }
        commands.push_back(std::move(*command));
        reader.SkipBlanks();
    }
    if (commands.empty()) {
        return std::nullopt;
    }
    return commands;
}

} // namespace numbora
