// TMenuPlus::InsertAfter: depth first, directly after the anchor, false for a missing id.

#include "platform/menu_resource.h"
#include "widgets/menu_plus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

// Builds the real menu 10003 on a main window's menu bar, inserts items through TMenuPlus and
// reads the resulting item ids back in display order. SetUp first deletes fifteen command ids,
// which leaves File with eleven entries, and the tests then insert some of those ids again. File
// and Configuration are borrowed pointers into Frame's menu bar. Because whole id lists are
// compared, an item that is misplaced, lost or added twice fails a test just as a missing one
// does.
std::vector<int> Ids(const QWidget* menu) {
    std::vector<int> ids;
    for (int position = 0; position < MenuItemCount(menu); ++position) {
        ids.push_back(MenuItemId(menu, position));
    }
    return ids;
}

class MenuPlus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildMenu(Frame.menuBar(), 10003));
        // The program removes the recent-file placeholders at start-up; so do these tests.
        for (int first : {125, 131, 137}) {
            // The upper bound is exclusive: 125 to 129, 131 to 135 and 137 to 141 go, while 130
            // and 136 stay. Later tests rely on 136 as an anchor.
            for (int id = first; id < first + 5; ++id) {
                DeleteCommand(Frame.menuBar(), id);
            }
        }
        File = MenuItemPopup(Frame.menuBar(), 0);
        Configuration = MenuItemPopup(Frame.menuBar(), 3);
    }
    QMainWindow Frame;
    QMenu* File = nullptr;
    QMenu* Configuration = nullptr;
};

TEST_F(MenuPlus, InsertsIntoThePopupThatHoldsTheAnchor) {
    TMenuPlus menu = TMenuPlus::OfWindow(&Frame);
    ASSERT_EQ(menu.Menu(), Frame.menuBar());
    EXPECT_TRUE(menu.InsertAfter(145, 125, QStringLiteral("&1 LOTTERY.LOT")));
    EXPECT_EQ(Ids(File),
              (std::vector<int>{147, 124, 144, 145, 125, 0, 146, 130, 142, 143, 0, 24310}));
    QAction* item = FindCommand(File, 125);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&1 LOTTERY.LOT"));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(IsItemChecked(item));
    // The last item of the last popup.
    EXPECT_TRUE(menu.InsertAfter(136, 137, QStringLiteral("&1 tada.wav")));
    // The wrapper holds the menu bar, yet the item lands in Configuration, because the search goes
    // down into the popups.
    EXPECT_EQ(MenuItemId(Configuration, MenuItemCount(Configuration) - 1), 137);
}

TEST_F(MenuPlus, InsertingLastFirstLeavesAscendingOrder) {
    TMenuPlus menu(Frame.menuBar());
    // Each item goes directly after 143 and pushes the earlier ones down, so 135 is inserted first
    // and 131, inserted last, ends up next to the anchor.
    for (int id = 135; id >= 131; --id) {
        ASSERT_TRUE(menu.InsertAfter(143, id, QStringLiteral("&%1 entries").arg(id - 130)));
    }
    EXPECT_EQ(Ids(File), (std::vector<int>{147, 124, 144, 145, 0, 146, 130, 142, 143, 131, 132, 133,
                                           134, 135, 0, 24310}));
}

TEST_F(MenuPlus, AMissingIdLeavesTheMenuUnchanged) {
    TMenuPlus menu(Frame.menuBar());
    const std::vector<int> before = Ids(File);
    EXPECT_FALSE(menu.InsertAfter(4711, 125, QStringLiteral("x")));
    EXPECT_EQ(Ids(File), before);
    // SetUp deleted 125, so finding it anywhere in the bar would mean the failed call had inserted
    // it after all.
    EXPECT_EQ(FindCommand(Frame.menuBar(), 125), nullptr);
    // A popup wrapped on its own sees only its own items.
    EXPECT_FALSE(TMenuPlus(File).InsertAfter(136, 137, QStringLiteral("x")));
    EXPECT_FALSE(TMenuPlus::OfWindow(nullptr).InsertAfter(145, 125, QStringLiteral("x")));
}

TEST_F(MenuPlus, TheFirstAnchorDepthFirstWins) {
    // 116 is nested in Configuration > Calculation Mode; a second 116 sits later in Help.
    QMenu* help = MenuItemPopup(Frame.menuBar(), 4);
    // The decoy is appended to Help, so a search that took the last match, or went through the
    // popups in another order, would put 4000 there.
    InsertMenuItem(help, MenuItemCount(help), 116, QStringLiteral("decoy"));
    EXPECT_TRUE(TMenuPlus(Frame.menuBar()).InsertAfter(116, 4000, QStringLiteral("new")));
    QMenu* calculation = MenuItemPopup(Configuration, 0);
    EXPECT_EQ(Ids(calculation), (std::vector<int>{116, 4000, 119, 118, 117}));
    EXPECT_EQ(Ids(help).back(), 116);
}

TEST_F(MenuPlus, TheMenuIsNotOwned) {
    {
        TMenuPlus menu(File);
        menu.InsertAfter(124, 125, QStringLiteral("x"));
    }
    // Eleven items remain after SetUp and one was inserted. The popup must still be usable once
    // the wrapper has left its scope.
    EXPECT_EQ(MenuItemCount(File), 12);
}

} // namespace
} // namespace numbora
