// Reads any bytes as a desktop-menu command string. What it accepts holds no control
// character and reads the same once written out again; every argument, made into an Exec
// line, a string value or a file name, keeps to the rules of its file, and a command line's
// words quoted again read back the same.

#include "fuzz/fuzz_check.h"
#include "install/desktop_menu/core/desktop_entry_text.h"
#include "install/desktop_menu/core/progman_commands.h"
#include "tests/support/desktop_entry_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace numbora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto commands = ParseProgmanCommands(text);
    if (!commands) {
        return 0;
    }
    NUMBORA_FUZZ_CHECK(IsPrintableUtf8(text) && !commands->empty());
    std::string written;
    for (const TProgmanCommand& command : *commands) {
        NUMBORA_FUZZ_CHECK(!command.Name.empty());
        written += "[" + command.Name + "(";
        for (std::size_t i = 0; i < command.Arguments.size(); ++i) {
            const std::string& argument = command.Arguments[i];
            NUMBORA_FUZZ_CHECK(argument.find('"') == std::string::npos);
            written += (i > 0 ? ",\"" : "\"") + argument + "\"";

            const auto exec = test::UnescapeDesktopString(DesktopExec({argument, argument}));
            NUMBORA_FUZZ_CHECK(exec.has_value());
            const auto split = test::SplitDesktopExec(*exec);
            NUMBORA_FUZZ_CHECK(split.has_value() && split->size() == 2 && (*split)[0] == argument &&
                               (*split)[1] == argument);
            const std::string value = DesktopString(argument);
            NUMBORA_FUZZ_CHECK(value.find('\n') == std::string::npos);
            NUMBORA_FUZZ_CHECK(test::UnescapeDesktopString(value) == std::optional(argument));
            // A command line's words, quoted again, read back the same.
            if (const auto words = SplitShellWords(argument)) {
                std::string line;
                for (const std::string& word : *words) {
                    std::string quoted = "'";
                    for (const char c : word) {
                        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
                    }
                    line += (line.empty() ? "" : " ") + quoted + "'";
                }
                NUMBORA_FUZZ_CHECK(SplitShellWords(line) == words);
            }
            for (const char c : SafeFileName(argument)) {
                NUMBORA_FUZZ_CHECK((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                   c == '_');
            }
        }
        written += ")]";
    }
    // Arguments with no parentheses read as none, so the written form keeps the same commands.
    NUMBORA_FUZZ_CHECK(ParseProgmanCommands(written) == commands);
    return 0;
}
