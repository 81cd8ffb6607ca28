// Menus from the resource: texts and ids, check marks, finding and deleting by id.

#include "platform/menu_resource.h"
#include "platform/resource_ids.h"
#include "tests/support/menu_listing.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbora {
namespace {

// The menu resource: the main menu as the user sees it, with the placeholder items of the
// recent-file lists right after their anchors; the program replaces them at start-up.
std::vector<std::string> ResourceMenuLines() {
    // The anchors are whole listing lines, with indentation and id, and are compared exactly. If
    // such a text changes in MainMenuLines, its five placeholders are no longer added and the
    // comparison with the real menu fails.
    const std::vector<std::pair<std::string, std::vector<std::string>>> placeholders = {
        {"  145 Save &Results File As...",
         {"  125 &1", "  126 &2", "  127 &3", "  128 &4", "  129 &5"}},
        {"  143 Save &Entries File As...",
         {"  131 &6", "  132 &7", "  133 &8", "  134 &9", "  135 &0"}},
        {"  136 &Win .WAV File...",
         {"  137 &1 ", "  138 &2 ", "  139 &3 ", "  140 &4 ", "  141 &5 "}},
    };
    std::vector<std::string> lines;
    for (const std::string& line : test::MainMenuLines) {
        lines.push_back(line);
        // The loop runs over MainMenuLines and not over the list being built, so inserted lines
        // are never taken for anchors themselves.
        for (const auto& [anchor, items] : placeholders) {
            if (line == anchor) {
                lines.insert(lines.end(), items.begin(), items.end());
            }
        }
    }
    return lines;
}

class Menus : public ::testing::Test {
protected:
    // Each test builds its own bar, so marks, deletions and insertions do not carry over; a failed
    // build stops the test before its body.
    void SetUp() override { ASSERT_TRUE(BuildMenu(&Bar, MenuMain)); }
    QMenuBar Bar;
};

TEST_F(Menus, MainMenuHasEveryTextAndIdInOrder) {
    EXPECT_EQ(test::ListMenu(&Bar), ResourceMenuLines());
    // No item starts checked or greyed.
    for (int id : {116, 114, 120, 121, 108, 105, 24310}) {
        // A missing id also counts as unchecked, so without this check a lost item would pass the
        // next line, and the one after would use a null pointer.
        ASSERT_NE(FindCommand(&Bar, id), nullptr);
        EXPECT_FALSE(IsCommandChecked(&Bar, id));
        EXPECT_TRUE(FindCommand(&Bar, id)->isEnabled());
    }
}

TEST_F(Menus, CheckMarksAreSetQueriedAndClearedByIdAnywhere) {
    EXPECT_TRUE(SetCommandChecked(&Bar, 117, true)); // in Configuration > Calculation Mode
    EXPECT_TRUE(SetCommandChecked(&Bar, 121, true));
    EXPECT_TRUE(IsCommandChecked(&Bar, 117));
    EXPECT_TRUE(FindCommand(&Bar, 117)->isChecked());
    EXPECT_TRUE(IsCommandChecked(&Bar, 121));
    EXPECT_FALSE(IsCommandChecked(&Bar, 116));
    // Choosing an item does not change its mark; only the program does.
    FindCommand(&Bar, 121)->trigger();
    FindCommand(&Bar, 116)->trigger();
    EXPECT_TRUE(IsCommandChecked(&Bar, 121));
    EXPECT_TRUE(FindCommand(&Bar, 121)->isChecked());
    EXPECT_FALSE(IsCommandChecked(&Bar, 116));
    EXPECT_FALSE(FindCommand(&Bar, 116)->isChecked());

    EXPECT_TRUE(SetCommandChecked(&Bar, 117, false));
    EXPECT_FALSE(IsCommandChecked(&Bar, 117));
    EXPECT_FALSE(FindCommand(&Bar, 117)->isChecked());
    // For an unknown id the result is false and nothing is marked.
    EXPECT_FALSE(SetCommandChecked(&Bar, 4711, true));
    EXPECT_FALSE(IsCommandChecked(&Bar, 4711));
}

TEST_F(Menus, DeleteRemovesTheItemWhereverItIs) {
    // Positions count from 0: the fourth menu of the bar, then the popup of its first item.
    QMenu* calculation = MenuItemPopup(MenuItemPopup(&Bar, 3), 0);
    ASSERT_NE(calculation, nullptr);
    EXPECT_EQ(MenuItemCount(calculation), 4);
    EXPECT_TRUE(DeleteCommand(&Bar, 118));
    EXPECT_EQ(FindCommand(&Bar, 118), nullptr);
    EXPECT_EQ(MenuItemCount(calculation), 3);
    // The positions close up after the deletion, so of the three items left 117 is the last, at
    // index 2.
    EXPECT_EQ(MenuItemId(calculation, 2), 117);
    EXPECT_FALSE(DeleteCommand(&Bar, 118));
    EXPECT_FALSE(DeleteCommand(&Bar, 4711));
}

TEST_F(Menus, FindTakesTheFirstItemDepthFirst) {
    QMenu* file = MenuItemPopup(&Bar, 0);
    // Puts a second item with id 113 into the first menu, ahead of the original in the second.
    InsertMenuItem(file, 0, 113, QStringLiteral("copy"));
    EXPECT_EQ(FindCommand(&Bar, 113)->text(), QStringLiteral("copy"));
    // The search covers only the menu it is given, so starting at the second popup skips the copy.
    EXPECT_EQ(FindCommand(MenuItemPopup(&Bar, 1), 113)->text(),
              QStringLiteral("View Regular &Entries...\tctrl+E"));
}

TEST(MenuTemplate, BrokenMenusAreRejected) {
    // In order: a list where an object is expected, a menu without an id, an item with neither id
    // nor popup, and an item with id 0. The last one sits inside a popup, so the check has to go
    // down the levels.
    const char* const broken[] = {
        "[]",
        R"({"items": []})",
        R"({"id": 1, "items": [{"text": "no id"}]})",
        R"({"id": 1, "items": [{"text": "&File", "popup": [{"text": "x", "id": 0}]}]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseMenuTemplate(text).has_value());
    }
    EXPECT_FALSE(LoadMenuTemplate(4711).has_value());
}

} // namespace
} // namespace numbora
