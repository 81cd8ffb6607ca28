// The owned texts: SetString and SetFileTitle.

#include "platform/core/text_helpers.h"

#include <gtest/gtest.h>

namespace numbora {
namespace {

// The title is everything after the last slash, or the whole text if there is none. Dots are not
// looked at, as "lotto.d/v1.2/" shows, and a long name or extension is not cut to a fixed length.
TEST(TextHelpers, SetFileTitleKeepsTheLastNameOfThePath) {
    struct Case {
        const char* Path;
        const char* Title;
    } const cases[] = {
        {"/home/user/lotto.d/v1.2/LOTTERY.LOT", "LOTTERY.LOT"}, // dots in the directory
        {"/home/user/results", "results"},                      // no extension
        {"LOTTERY.LOT", "LOTTERY.LOT"},                         // no directory
        {"/data/a-very-long-results-name.lottery", "a-very-long-results-name.lottery"},
        {"relative/dir.ext/entries.ent", "entries.ent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        std::optional<std::string> title;
        SetFileTitle(title, c.Path);
        EXPECT_EQ(title, std::optional<std::string>(c.Title));
    }
}

// A null pointer leaves no text at all, which std::optional keeps apart from an empty one. Text
// that was set before is replaced, not added to.
TEST(TextHelpers, NullClearsTheOwnedText) {
    std::optional<std::string> title("old.lot");
    SetFileTitle(title, nullptr);
    EXPECT_EQ(title, std::nullopt);

    std::optional<std::string> text;
    SetString(text, "first");
    SetString(text, "second");
    EXPECT_EQ(text, std::optional<std::string>("second"));
    SetString(text, nullptr);
    EXPECT_EQ(text, std::nullopt);
}

} // namespace
} // namespace numbora
