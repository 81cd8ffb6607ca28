// Menus from the resource: texts and ids, check marks, finding and deleting by id.

#include "platform/menu_resource.h"
#include "platform/resource_ids.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbora {
namespace {

// The main menu as it must read: one line per item, popups indented, "-" for separators.
// The numbered recent-file items are placeholders that the program replaces at start-up.
const std::vector<std::string> MainMenu = {
    "&File",
    "  147 &New Results File",
    "  124 &Open Results File...",
    "  144 &Save Results File",
    "  145 Save &Results File As...",
    "  125 &1",
    "  126 &2",
    "  127 &3",
    "  128 &4",
    "  129 &5",
    "  -",
    "  146 Ne&w Entries File",
    "  130 O&pen Entries File...",
    "  142 S&ave Entries File",
    "  143 Save &Entries File As...",
    "  131 &6",
    "  132 &7",
    "  133 &8",
    "  134 &9",
    "  135 &0",
    "  -",
    "  24310 E&xit\tAlt+F4",
    "&Results",
    "  104 &Add Lottery Result...\tctrl+A",
    "  109 &View Lottery Results...\tctrl+V",
    "  -",
    "  113 View Regular &Entries...\tctrl+E",
    "&Statistics",
    "  106 &Table...\tctrl+T",
    "  107 &Bar Chart...\tctrl+B",
    "&Configuration",
    "  &Calculation Mode",
    "    116 &Markov Chains",
    "    119 Most &Frequent",
    "    118 &Least Frequent",
    "    117 &Random",
    "  &Input Mode",
    "    114 &Card",
    "    115 &Dialog",
    "  &Output Mode",
    "    120 &Card",
    "    122 &Numbers",
    "  -",
    "  105 &Modify Weightings...\tctrl+M",
    "  112 New &Random Numbers\tctrl+R",
    "  -",
    "  121 &Auto-Save",
    "  -",
    "  108 &Include Bonus Numbers",
    "  -",
    "  136 &Win .WAV File...",
    "  137 &1 ",
    "  138 &2 ",
    "  139 &3 ",
    "  140 &4 ",
    "  141 &5 ",
    "&Help",
    "  100 &Contents\tF1",
    "  101 &Search for Help on...",
    "  -",
    "  102 &How to use Help",
    "  -",
    "  103 &About Numbora...",
};

void Describe(const QWidget* menu, const std::string& indent, std::vector<std::string>& lines) {
    for (int position = 0; position < MenuItemCount(menu); ++position) {
        const QAction* action = menu->actions().at(position);
        const int id = MenuItemId(menu, position);
        if (id == 0) {
            lines.push_back(indent + "-");
        } else if (id == -1) {
            lines.push_back(indent + action->text().toStdString());
            Describe(MenuItemPopup(menu, position), indent + "  ", lines);
        } else {
            lines.push_back(indent + std::to_string(id) + " " + action->text().toStdString());
        }
    }
}

class Menus : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BuildMenu(&Bar, MenuMain)); }
    QMenuBar Bar;
};

TEST_F(Menus, MainMenuHasEveryTextAndIdInOrder) {
    std::vector<std::string> lines;
    Describe(&Bar, "", lines);
    EXPECT_EQ(lines, MainMenu);
    // No item starts checked or greyed.
    for (int id : {116, 114, 120, 121, 108, 105, 24310}) {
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
    EXPECT_FALSE(SetCommandChecked(&Bar, 4711, true));
    EXPECT_FALSE(IsCommandChecked(&Bar, 4711));
}

TEST_F(Menus, DeleteRemovesTheItemWhereverItIs) {
    QMenu* calculation = MenuItemPopup(MenuItemPopup(&Bar, 3), 0);
    ASSERT_NE(calculation, nullptr);
    EXPECT_EQ(MenuItemCount(calculation), 4);
    EXPECT_TRUE(DeleteCommand(&Bar, 118));
    EXPECT_EQ(FindCommand(&Bar, 118), nullptr);
    EXPECT_EQ(MenuItemCount(calculation), 3);
    EXPECT_EQ(MenuItemId(calculation, 2), 117);
    EXPECT_FALSE(DeleteCommand(&Bar, 118));
    EXPECT_FALSE(DeleteCommand(&Bar, 4711));
}

TEST_F(Menus, FindTakesTheFirstItemDepthFirst) {
    QMenu* file = MenuItemPopup(&Bar, 0);
    InsertMenuItem(file, 0, 113, QStringLiteral("copy"));
    EXPECT_EQ(FindCommand(&Bar, 113)->text(), QStringLiteral("copy"));
    EXPECT_EQ(FindCommand(MenuItemPopup(&Bar, 1), 113)->text(),
              QStringLiteral("View Regular &Entries...\tctrl+E"));
}

TEST(MenuTemplate, BrokenMenusAreRejected) {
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
