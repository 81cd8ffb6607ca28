// The entries list: its lines and buttons, what Add, Modify and Delete do, and its end code,
// always 2.

#include "dialogs/list_entries_dialog.h"
#include "dialogs/list_results_dialog.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"
#include "tests/dialogs/list_dialog_fixture.h"

#include <QPushButton>
#include <QWindow>

namespace numbora::test {
namespace {

// In the file in another order; the list shows the collection's order.
const char* const ThreeEntries = "10,20,30,40,41,42\r\n49,33,25,12,7,1\r\n1,2,3,4,5,49\r\n";

// Numbers stand in rising order within a line, and lines in rising order of their numbers, so the
// file's second line, 49,33,25,12,7,1, comes out as 1, 7, 12, 25, 33, 49 in row 1: it ties with
// row 0 on 1 and loses on 7 against 2.
const QStringList EntryLines = {
    QStringLiteral("  1,   2,   3,   4,   5, 49"),
    QStringLiteral("  1,   7, 12, 25, 33, 49"),
    QStringLiteral("10, 20, 30, 40, 41, 42"),
};

using TTestEntriesList = TTestList<TListEntriesDialog>;

// The dialogs get a bare pointer to Entries. Each dialog is a local of its test, so it is gone
// before the fixture frees the collection.
class ListEntriesDialog : public TListDialogTest {
protected:
    void SetUp() override {
        // A name longer than the old 33-character captions, with Qt's "[*]" mark in it.
        Entries = OpenEntries("the numbers I play [*] every week.ent", ThreeEntries);
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // rows 0 to 2.
        ASSERT_EQ(Entries->GetCount(), 3);
    }
    std::unique_ptr<TEntries> Entries;
};

TEST_F(ListEntriesDialog, ListsEveryEntryWithTheLastSelected) {
    TTestEntriesList dialog(nullptr, Entries.get(), 114);
    const int code = Run(dialog, [&] {
        // The caption as the window shows it: the whole name.
        ASSERT_NE(dialog.windowHandle(), nullptr);
        // Qt takes a lone "[*]" in a title as the place of its modified mark and drops it from
        // what the window shows. Reading the title from the window handle therefore proves that
        // the mark in the file name survives.
        EXPECT_EQ(dialog.windowHandle()->title(),
                  QStringLiteral("Numbora - the numbers I play [*] every week.ent"));
        EXPECT_EQ(Lines(dialog.List()), EntryLines);
        EXPECT_EQ(Selected(dialog.List()), std::vector<int>{2});
        for (int id : {ControlListAdd, ControlListModify, ControlListDelete, ControlListDone}) {
            EXPECT_TRUE(dialog.Button(id)->isEnabled()) << id;
        }
        EXPECT_EQ(dialog.Control(ControlListCheck), nullptr);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(code, IdCancel);
}

TEST_F(ListEntriesDialog, WithoutEntriesOnlyAddAndDoneAreAvailable) {
    // An empty collection is not the same as none: here the dialog opens and offers Add, while a
    // null pointer ends it at once, as the last test expects.
    TEntries none(nullptr, nullptr, nullptr, false);
    TTestEntriesList dialog(nullptr, &none, 114);
    const int code = Run(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Numbora - <untitled>"));
        EXPECT_EQ(Count(dialog.List()), 0);
        EXPECT_TRUE(dialog.Button(ControlListAdd)->isEnabled());
        EXPECT_FALSE(dialog.Button(ControlListModify)->isEnabled());
        EXPECT_FALSE(dialog.Button(ControlListDelete)->isEnabled());
        // Disabled buttons do nothing, even when clicked.
        Click(dialog.Button(ControlListModify));
        Click(dialog.Button(ControlListDone));
    });
    EXPECT_EQ(code, IdCancel);
    // Opened keeps the index of each input that was opened, so an empty list shows that the click
    // on the disabled Modify went nowhere.
    EXPECT_TRUE(dialog.Opened.empty());
}

TEST_F(ListEntriesDialog, AddModifyAndDeleteRefillOnlyOnAChangeAndTheEndIsAlwaysTwo) {
    TTestEntriesList dialog(nullptr, Entries.get(), 115);
    bool change = true;
    // This takes the place of the input dialog. A negative index means Add, any other is the row
    // to modify, and IdOk tells the list that the collection changed.
    dialog.Input = [&](int index) {
        if (!change) {
            return IdCancel;
        }
        const bool done = index < 0
                              ? Entries->AddEntry(nullptr, {6, 5, 4, 3, 2, 1})
                              : Entries->ModifyEntry(nullptr, index, {44, 45, 46, 47, 48, 49});
        return done ? IdOk : IdCancel;
    };
    // The answers are used up in order: the first Delete is declined, the second confirmed.
    Boxes.Answer(TAnswer::No);
    Boxes.Answer(TAnswer::Yes);
    const int code = Run(dialog, [&] {
        Click(dialog.Button(ControlListAdd)); // 1 to 6 comes first
        EXPECT_EQ(Line(dialog.List(), 0), QStringLiteral("  1,   2,   3,   4,   5,   6"));
        // The new entry is in row 0, yet row 3 is selected: a refill selects the last line, not
        // the one just added.
        EXPECT_EQ(Selected(dialog.List()), std::vector<int>{3});

        SetRow(dialog.List(), 0);
        Click(dialog.Button(ControlListModify)); // moves to the end
        EXPECT_EQ(Lines(dialog.List()).last(), QStringLiteral("44, 45, 46, 47, 48, 49"));
        EXPECT_EQ(Lines(dialog.List()).first(), EntryLines.first());
        EXPECT_EQ(Selected(dialog.List()), std::vector<int>{3});

        change = false;
        // Row 1 is picked because a refill would move the selection to row 3; finding it still on
        // 1 shows there was none.
        SetRow(dialog.List(), 1);
        Click(dialog.Button(ControlListModify)); // cancelled: not refilled
        EXPECT_EQ(Selected(dialog.List()), std::vector<int>{1});

        Click(dialog.Button(ControlListDelete)); // declined
        EXPECT_EQ(Count(dialog.List()), 4);
        Click(dialog.Button(ControlListDelete)); // confirmed
        // Declining left row 1 selected, so the second Delete removes 1, 7, 12, 25, 33, 49 from
        // the four lines.
        EXPECT_EQ(Lines(dialog.List()), (QStringList{EntryLines[0], EntryLines[2],
                                                     QStringLiteral("44, 45, 46, 47, 48, 49")}));
        EXPECT_EQ(Selected(dialog.List()), std::vector<int>{2});
        Click(dialog.Button(ControlListDone));
    });
    // Add passes -1, the two Modify clicks pass rows 0 and 1, and Delete opens no input.
    EXPECT_EQ(dialog.Opened, (std::vector<int>{-1, 0, 1}));
    const TRecordedBox question{"Confirm deletion of entry?", "Numbora - Delete Entry",
                                TIcon::Question, TButtons::YesNo};
    EXPECT_EQ(Boxes.Events(), (std::vector<TEvent>{{false, TIcon::Stop, question},
                                                   {false, TIcon::Stop, question}}));
    EXPECT_EQ(code, IdCancel);
    // The end code is IdCancel even after changes, so a caller has to ask the collection itself
    // whether it changed.
    EXPECT_TRUE(Entries->IsChanged());
    EXPECT_EQ(Entries->GetCount(), 3);
}

TEST_F(ListEntriesDialog, TheListsLinesPutTwoBlanksBeforeEveryNumberOfOneDigit) {
    // This replaces the collection from SetUp, and must happen before the dialog takes its
    // pointer.
    Entries = OpenEntries("digits.ent", "10,20,30,40,41,42\r\n1,2,3,4,5,6\r\n49,9,10,1,48,19\r\n");
    const QStringList expected = {
        QStringLiteral("  1,   2,   3,   4,   5,   6"),
        QStringLiteral("  1,   9, 10, 19, 48, 49"),
        QStringLiteral("10, 20, 30, 40, 41, 42"),
    };
    TTestEntriesList dialog(nullptr, Entries.get(), 115);
    const int code = Run(dialog, [&] {
        // Rows are read out of order so that a line can't depend on the one read before it.
        for (int row : {2, 0, 1}) {
            EXPECT_EQ(Line(dialog.List(), row), expected[row]) << row;
        }
        Click(dialog.Button(ControlListDone));
    });
    EXPECT_EQ(code, IdCancel);
}

TEST_F(ListEntriesDialog, ButtonFacesKeepTheirPixelsInsideTheDialog) {
    // The dialog is never run here: the geometry is already final once it is constructed.
    TTestEntriesList dialog(nullptr, Entries.get(), 115);
    const QRect list = dialog.List()->geometry();
    for (int id : {ControlListAdd, ControlListModify, ControlListDelete, ControlListDone}) {
        SCOPED_TRACE(id);
        const QRect button = dialog.Button(id)->geometry();
        EXPECT_EQ(button.size(), QSize(63, 39));
        EXPECT_TRUE(dialog.rect().contains(button));
        EXPECT_FALSE(button.intersects(list));
    }
}

TEST_F(ListEntriesDialog, WithoutEntriesItEndsAtOnceWithTwo) {
    TTestEntriesList dialog(nullptr, nullptr, 115);
    ExpectEndsAtOnceWithTwo(dialog);
}

} // namespace
} // namespace numbora::test
