// The recent-file lists: promotion, gap closing and the menu items they show.

#include "shell/recent_files.h"

#include <gtest/gtest.h>

namespace numbora {
namespace {

// Builds a list slot by slot. A nullptr leaves its slot empty but still uses it up, so {nullptr,
// "b"} puts "b" in slot 1. There is no bounds check: at most five names fit.
TRecentList List(std::initializer_list<const char*> names) {
    TRecentList list;
    int i = 0;
    for (const char* name : names) {
        if (name != nullptr) {
            list[i] = name;
        }
        ++i;
    }
    return list;
}

struct TPromoteCase {
    const char* Name;
    TRecentList Before;
    const char* Text;
    TRecentList After;
};

class PromoteRecentNameTest : public testing::TestWithParam<TPromoteCase> {};

TEST_P(PromoteRecentNameTest, MovesTheNameToTheTop) {
    // The list is changed in place and the parameter is const, so the test works on a copy.
    TRecentList list = GetParam().Before;
    PromoteRecentName(list, GetParam().Text);
    EXPECT_EQ(list, GetParam().After);
}

// Names above the old place move down one, and those below it stay. A gap takes the name pushed
// into it: with "x" on top, "a" fills slot 1 and "c" keeps slot 2. The case names become test
// names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromoteRecentNameTest,
    testing::Values(
        TPromoteCase{"IntoEmptyList", List({}), "a", List({"a"})},
        TPromoteCase{"SixthNameDropsTheOldest", List({"e", "d", "c", "b", "a"}), "f",
                     List({"f", "e", "d", "c", "b"})},
        TPromoteCase{"NameInSlot3MovesUpSlot4Stays", List({"a", "b", "c", "d", "e"}), "d",
                     List({"d", "a", "b", "c", "e"})},
        TPromoteCase{"CurrentNameAgainChangesNothing", List({"a", "b"}), "a", List({"a", "b"})},
        TPromoteCase{"FirstGapStopsTheMove", List({"a", nullptr, "c"}), "x", List({"x", "a", "c"})},
        TPromoteCase{"EmptySlot0DoesNotMove", List({nullptr, "b", "c"}), "x",
                     List({"x", "b", "c"})},
        TPromoteCase{"ComparedWithLetterCase", List({"/d/LOTTERY.LOT"}), "/d/lottery.lot",
                     List({"/d/lottery.lot", "/d/LOTTERY.LOT"})}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PromoteRecentSlot, MovesASlotToTheTopAndIgnoresEmptySlots) {
    TRecentList list = List({"a", "b", "c", "d"});
    PromoteRecentSlot(list, 2);
    EXPECT_EQ(list, List({"c", "a", "b", "d"}));

    TRecentList gaps = List({"a", nullptr, "c"});
    // Slot 1 is empty, so nothing moves: promoting it would put a blank on top and push "a" down.
    PromoteRecentSlot(gaps, 1);
    EXPECT_EQ(gaps, List({"a", nullptr, "c"}));
}

TEST(CloseRecentGaps, KeepsSlot0OfFileListsAndCompactsTheWaveList) {
    TRecentList files = List({nullptr, nullptr, "b", nullptr, "d"});
    // With false, slot 0 stays empty and only the later names close up: "b" goes from 2 to 1, "d"
    // from 4 to 2.
    CloseRecentGaps(files, false);
    EXPECT_EQ(files, List({nullptr, "b", "d"}));

    TRecentList waves = List({nullptr, "a", nullptr, "c"});
    // With true, slot 0 is filled as well: "a" moves from 1 to 0 and "c" from 3 to 1.
    CloseRecentGaps(waves, true);
    EXPECT_EQ(waves, List({"a", "c"}));
}

// Folds id, check mark and text into one string, so a single comparison covers all three and their
// order.
std::vector<std::string> Texts(const std::vector<TRecentMenuItem>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        texts.push_back(std::to_string(item.Id) + (item.Checked ? " * " : "   ") + item.Text);
    }
    return texts;
}

TEST(RecentMenuItems, ShowsNamesUntitledAndTheCheckMark) {
    using Texts_ = std::vector<std::string>;
    // Slot i gets the id 125 + i and the number 1 + i. Skipped slots keep theirs, so a name in
    // slot 1 is still "&2.".
    EXPECT_EQ(Texts(RecentMenuItems(List({"/n/LOTTERY.LOT", "/d/1995.LOT"}), 125, 1, true, false)),
              (Texts_{"125 * &1. /n/LOTTERY.LOT", "126   &2. /d/1995.LOT"}));
    // An untitled current collection is shown when later names are, or when it holds data.
    EXPECT_EQ(Texts(RecentMenuItems(List({nullptr, "/a.lot"}), 125, 1, true, false)),
              (Texts_{"125 * &1. <untitled>", "126   &2. /a.lot"}));
    EXPECT_EQ(Texts(RecentMenuItems(List({}), 125, 1, true, false)), Texts_{});
    EXPECT_EQ(Texts(RecentMenuItems(List({}), 125, 1, true, true)), Texts_{"125 * &1. <untitled>"});
    // The entries are numbered 6 to 10; the tenth is "&10.".
    EXPECT_EQ(Texts(RecentMenuItems(List({"a", "b", "c", "d", "e"}), 131, 6, true, false)),
              (Texts_{"131 * &6. a", "132   &7. b", "133   &8. c", "134   &9. d", "135   &10. e"}));
    // The wave list shows named slots only.
    EXPECT_EQ(Texts(RecentMenuItems(List({nullptr, "/w.wav"}), 137, 1, false, true)),
              Texts_{"138   &2. /w.wav"});
}

} // namespace
} // namespace numbora
