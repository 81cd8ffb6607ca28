#include "records/entries.h"
#include "records/results.h"
#include "records/win.h"
#include "records/winning_entries.h"
#include "tests/records/records_fixture.h"
#include "tests/support/scoped_seam.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace numbora::test {
namespace {

using TCounts = std::array<int16_t, 8>;

class MatchingTest : public TRecordsTest {
protected:
    std::unique_ptr<TEntries> Entries(const std::string& lines, const char* wave = nullptr) {
        std::string path = Dir.Write("mine.ent", lines);
        return std::make_unique<TEntries>(Owner, path.c_str(), wave, false);
    }

    // The dialog gets its outcome by reference, so Shown is a copy that can still be read after
    // the check has returned.
    struct TCall {
        TWindowHandle Owner;
        TWinningEntries Shown;
    };
    std::vector<TCall> Calls;

private:
    // Declared after Calls and so destroyed before it: the lambda, which writes to Calls through
    // this, is gone before the vector is.
    TScopedSeam<TWinningEntriesDialog> Dialog{
        SetWinningEntriesDialog, [this](TWindowHandle owner, const TWinningEntries& shown) {
            Calls.push_back({owner, shown});
        }};
};

// GetText puts the line into its argument; the match count it returns is not needed here.
std::vector<std::string> Lines(const TWinningEntries& shown) {
    std::vector<std::string> lines;
    for (const TWin& win : shown.Wins) {
        std::string line;
        win.GetText(line);
        lines.push_back(line);
    }
    return lines;
}

TEST_F(MatchingTest, FiveAndTheBonusWinsAndListsEveryEntryInOrder) {
    // The seventh number of a draw is the bonus. Against 1,2,3,4,5,7 with bonus 6, the second
    // entry has five matches and its 6 hits the bonus. It is listed first although it stands
    // second in the file, because the list goes by ascending numbers.
    auto entries = Entries("10,20,30,40,41,42\n6,5,4,3,2,1\n", "/sounds/win.wav");
    entries->CheckAgainstResult(Owner, "5/1/95", {1, 2, 3, 4, 5, 7, 6}, false);
    ASSERT_EQ(Calls.size(), 1u);
    const TWinningEntries& shown = Calls[0].Shown;
    EXPECT_EQ(Calls[0].Owner, Owner);
    // A date given as text is handed on as it is, not reformatted.
    EXPECT_EQ(shown.ResultDateText, "5/1/95");
    EXPECT_EQ(shown.ResultNumbers, (TResultNumbers{1, 2, 3, 4, 5, 7, 6}));
    // Slots 0 to 6 count entries by number of matches; slot 7 counts five matches with the bonus,
    // which are left out of slot 5.
    EXPECT_EQ(shown.MatchCounts, (TCounts{1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(shown.WaveFileName, std::optional<std::string>("/sounds/win.wav"));
    EXPECT_EQ(Lines(shown),
              (std::vector<std::string>{"  1,   2,   3,   4,   5,   6  :  5 matches and bonus",
                                        "10, 20, 30, 40, 41, 42  :  no matches"}));
    EXPECT_EQ(shown.Wins[0].Matches, 5);
    EXPECT_NE(shown.Wins[0].Bonus, 0);
    EXPECT_FALSE(entries->IsChanged());
}

struct TCountCase {
    const char* Name;
    const char* Entries;
    TResultNumbers Result;
    bool Force;
    bool Shown;
    TCounts Counts;
};

// The bonus has a slot of its own only beside five matches: 1,2,3,40,41,42 against 1 to 6 with
// bonus 40 counts in slot 3. Three matches are the least that show the dialog unforced. The five
// entries of Mixed go, in file order, to slots 6, 7, 5, 1 and 0.
const TCountCase CountCases[] = {
    {"ThreeAndBonusCountsUnderThree",
     "1,2,3,40,41,42\n",
     {1, 2, 3, 4, 5, 6, 40},
     false,
     true,
     {0, 0, 0, 1, 0, 0, 0, 0}},
    {"TwoAndBonusIsNoWin",
     "1,2,30,40,41,42\n",
     {1, 2, 3, 4, 5, 6, 40},
     false,
     false,
     {0, 0, 1, 0, 0, 0, 0, 0}},
    {"TwoAndBonusForced",
     "1,2,30,40,41,42\n",
     {1, 2, 3, 4, 5, 6, 40},
     true,
     true,
     {0, 0, 1, 0, 0, 0, 0, 0}},
    {"FourAndBonusCountsUnderFour",
     "1,2,3,4,41,42\n",
     {1, 2, 3, 4, 5, 6, 41},
     false,
     true,
     {0, 0, 0, 0, 1, 0, 0, 0}},
    {"FiveWithoutBonus",
     "1,2,3,4,5,42\n",
     {1, 2, 3, 4, 5, 6, 41},
     false,
     true,
     {0, 0, 0, 0, 0, 1, 0, 0}},
    {"AllSix", "6,5,4,3,2,1\n", {1, 2, 3, 4, 5, 6, 41}, false, true, {0, 0, 0, 0, 0, 0, 1, 0}},
    {"Mixed",
     "1,2,3,4,5,6\n1,2,3,4,5,41\n1,2,3,4,5,40\n1,20,21,22,23,24\n30,31,32,33,34,35\n",
     {1, 2, 3, 4, 5, 6, 41},
     false,
     true,
     {1, 1, 0, 0, 0, 1, 1, 1}},
};

class MatchingCounts : public MatchingTest, public testing::WithParamInterface<TCountCase> {};

TEST_P(MatchingCounts, CountEachCategoryAndShowOnAWinOrWhenForced) {
    const TCountCase& c = GetParam();
    auto entries = Entries(c.Entries);
    TWinningEntries outcome = entries->MatchAgainstResult("19/11/1994", c.Result);
    EXPECT_EQ(outcome.MatchCounts, c.Counts);
    int total = 0;
    for (int16_t count : outcome.MatchCounts) {
        total += count;
    }
    // An entry falls into exactly one slot, so the counts add up to the size of the collection.
    EXPECT_EQ(total, entries->GetCount());
    entries->CheckAgainstResult(Owner, "19/11/1994", c.Result, c.Force);
    ASSERT_EQ(Calls.size(), c.Shown ? 1u : 0u);
    if (c.Shown) {
        EXPECT_EQ(Calls[0].Shown.MatchCounts, c.Counts);
        // The list holds the entries without a win too, not just the winning ones.
        EXPECT_EQ(Calls[0].Shown.Wins.size(), static_cast<size_t>(entries->GetCount()));
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, MatchingCounts, testing::ValuesIn(CountCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MatchingTest, EmptyCollectionShowsOnlyWhenForced) {
    TEntries entries(Owner, nullptr, nullptr, false);
    entries.CheckAgainstResult(Owner, "19/11/1994", {1, 2, 3, 4, 5, 6, 7}, false);
    EXPECT_TRUE(Calls.empty());
    entries.CheckAgainstResult(Owner, "19/11/1994", {1, 2, 3, 4, 5, 6, 7}, true);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_TRUE(Calls[0].Shown.Wins.empty());
    EXPECT_EQ(Calls[0].Shown.MatchCounts, TCounts{});
    EXPECT_EQ(Calls[0].Shown.WaveFileName, std::nullopt);
}

TEST_F(MatchingTest, CheckAtAPositionOfTheResults) {
    auto entries = Entries("1,2,3,4,5,6\n");
    std::string path =
        Dir.Write("draws.lot", "5/1/1995,1,2,3,40,41,42,7\n12/1/1995,1,2,3,4,5,6,7\n");
    TResults results(Owner, path.c_str(), false);

    // Position 0 is the draw of 5/1/1995, which shares 1, 2 and 3 with the entry. The date now
    // comes from the stored record, hence the padded 05/01/1995.
    entries->CheckAgainstResultAt(Owner, &results, 0, false);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Shown.ResultDateText, "05/01/1995");
    EXPECT_EQ(Calls[0].Shown.ResultNumbers, (TResultNumbers{1, 2, 3, 40, 41, 42, 7}));
    EXPECT_EQ(Calls[0].Shown.MatchCounts, (TCounts{0, 0, 0, 1, 0, 0, 0, 0}));

    // Out of range: checked against zeros, so shown only when forced.
    Calls.clear();
    // With two draws in the file, 2 is the first position past the end; -1 below tries the other
    // side.
    entries->CheckAgainstResultAt(Owner, &results, 2, false);
    EXPECT_TRUE(Calls.empty());
    entries->CheckAgainstResultAt(Owner, &results, -1, true);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Shown.ResultDateText, "");
    EXPECT_EQ(Calls[0].Shown.ResultNumbers, TResultNumbers{});
    EXPECT_EQ(Calls[0].Shown.MatchCounts, (TCounts{1, 0, 0, 0, 0, 0, 0, 0}));

    Calls.clear();
    // Without results there is nothing to check against, and even force shows no dialog.
    entries->CheckAgainstResultAt(Owner, nullptr, 0, true);
    EXPECT_TRUE(Calls.empty());
}

TEST(Win, LinesOfTheList) {
    struct TCase {
        std::array<int16_t, 6> Numbers;
        int16_t Matches;
        int16_t Bonus;
        // One-digit numbers get two leading spaces, two-digit numbers none. The bonus is named
        // only beside five matches, so 3 matches with a bonus read as plain "3 matches".
        const char* Line;
    } cases[] = {
        {{41, 33, 20, 12, 5, 1}, 0, 0, "  1,   5, 12, 20, 33, 41  :  no matches"},
        {{3, 12, 17, 25, 33, 41}, 1, 0, "  3, 12, 17, 25, 33, 41  :  1 match"},
        {{3, 12, 17, 25, 33, 41}, 3, 1, "  3, 12, 17, 25, 33, 41  :  3 matches"},
        {{5, 12, 20, 33, 41, 48}, 5, 1, "  5, 12, 20, 33, 41, 48  :  5 matches and bonus"},
        {{5, 12, 20, 33, 41, 48}, 5, 0, "  5, 12, 20, 33, 41, 48  :  5 matches"},
        {{10, 12, 20, 33, 41, 48}, 6, 0, "10, 12, 20, 33, 41, 48  :  6 matches"},
    };
    for (const TCase& c : cases) {
        TWin win(c.Numbers, c.Matches, c.Bonus);
        // The old text proves that GetText replaces the string instead of appending to it.
        std::string line = "old text";
        EXPECT_EQ(win.GetText(line), c.Matches);
        EXPECT_EQ(line, c.Line);
    }
}

TEST(Win, EqualByNumbersAlone) {
    // The order in which the numbers are given does not count, nor do Matches and Bonus; the next
    // line differs in one number alone.
    EXPECT_EQ(TWin({6, 5, 4, 3, 2, 1}, 3, 1), TWin({1, 2, 3, 4, 5, 6}, 0, 0));
    EXPECT_FALSE(TWin({1, 2, 3, 4, 5, 7}, 3, 1) == TWin({1, 2, 3, 4, 5, 6}, 3, 1));
    TWin empty;
    EXPECT_EQ(empty.Numbers, (std::array<int16_t, 6>{}));
    EXPECT_EQ(empty.Matches, 0);
    EXPECT_EQ(empty.Bonus, 0);
}

} // namespace
} // namespace numbora::test
