// The playslip dialogs: numbers marked with Qt Test clicks at the centres of the card's cells,
// OK through the real collections, and a layout that leaves the whole card free to click.

#include "dialogs/card_define_entry_dialog.h"
#include "dialogs/card_define_result_dialog.h"
#include "dialogs/card_layout.h"
#include "platform/resource_ids.h"
#include "tests/dialogs/dialogs_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace numbora::test {
namespace {

// CellRect is relative to the card, so CardOrigin is added to get dialog coordinates. The clicks
// go to the dialog itself, not to a child widget, so that is the coordinate system they need.
QPoint Cell(int16_t number) {
    return CardOrigin + TLotteryCard::CellRect(number).center();
}
// Given in card coordinates like a cell. A left click here puts back the numbers the dialog
// started with.
const QPoint VoidBox = CardOrigin + QPoint(82, 244);

// The order of the list matters: each new number takes the first free place on the card, and a
// number that is already marked is unmarked and frees its place. Listing a number twice therefore
// picks it up and puts it down again.
void Left(QWidget& dialog, std::initializer_list<int16_t> numbers) {
    for (int16_t number : numbers) {
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, Cell(number));
    }
}
// On the result card this picks the bonus number; on the entry card it has no effect.
void Right(QWidget& dialog, int16_t number) {
    QTest::mouseClick(&dialog, Qt::RightButton, {}, Cell(number));
}
void PressOk(TTemplateDialog& dialog) {
    QTest::mouseClick(dialog.Control(IdOk), Qt::LeftButton);
}
// Where OK was refused the dialog is still open, so the driving lambda has to end with this or the
// modal run would not finish.
void PressCancel(TTemplateDialog& dialog) {
    QTest::mouseClick(dialog.Control(IdCancel), Qt::LeftButton);
}

// Returns the numbers by place, not sorted: six main places in the order they were filled, then
// the bonus. An empty place reads 0, so six picks without a bonus end in 0. Call it inside the
// modal lambda to see the card as the user left it at that moment.
template <class TDialog> std::vector<int16_t> Marked(const TDialog& dialog) {
    int16_t numbers[TLotteryCard::Places] = {};
    dialog.GetCard()->GetNumbers(numbers);
    return {numbers, numbers + TLotteryCard::Places};
}

using CardDialogsTest = TDialogsTest;

// The other tests here click the dialog at cell centres, which works only while no child widget
// lies over the card and takes the mouse press. Both the geometry and Qt's own hit test are
// checked.
TEST_F(CardDialogsTest, WholeCardShowsAndNoControlCoversIt) {
    std::vector<std::unique_ptr<TTemplateDialog>> dialogs;
    dialogs.push_back(std::make_unique<TCardDefineEntryDialog>(nullptr, Entries.get(), -1));
    dialogs.push_back(
        std::make_unique<TCardDefineResultDialog>(nullptr, Results.get(), -1, Entries.get()));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->TemplateId());
        // The margin below the card: six dialog units.
        const int margin = dialog->ToPixels(QRect(0, 0, 0, 6)).height();
        // QRect::bottom() is the last row inside the rectangle, so the 1 turns it into a height: a
        // card from row 0 to row 9 needs 10 rows before the margin starts.
        EXPECT_GE(dialog->height(), CardPlace.bottom() + 1 + margin);
        EXPECT_TRUE(dialog->rect().contains(CardPlace));
        // Only direct children have a geometry in the dialog's coordinates; a nested widget's
        // would be relative to its own parent and could not be compared with CardPlace.
        for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_FALSE(child->geometry().intersects(CardPlace))
                << child->objectName().toStdString();
            EXPECT_TRUE(dialog->rect().contains(child->geometry()))
                << child->objectName().toStdString();
        }
        for (int16_t number = 1; number <= 49; ++number) {
            EXPECT_EQ(dialog->childAt(Cell(number)), nullptr) << number;
        }
        EXPECT_EQ(dialog->childAt(VoidBox), nullptr);
    }
}

TEST_F(CardDialogsTest, EntryAddTakesSixLeftClicksAndIgnoresTheRightButton) {
    TCardDefineEntryDialog dialog(nullptr, Entries.get(), -1);
    std::vector<int16_t> marked;
    const int code = RunModal(dialog, [&] {
        Left(dialog, {40, 3, 17, 25, 9, 44});
        Right(dialog, 12); // the right button is no bonus here: nothing, not even a beep
        // 40 is already marked, so this also shows that a right click does not unmark a number.
        Right(dialog, 40);
        Left(dialog, {48}); // a seventh number: the card beeps
        marked = Marked(dialog);
        PressOk(dialog);
    });
    EXPECT_EQ(code, IdOk);
    EXPECT_EQ(dialog.windowTitle(), "Numbora - Add Entry");
    EXPECT_EQ(marked, (std::vector<int16_t>{40, 3, 17, 25, 9, 44, 0}));
    // The whole event list is compared: one beep, from the seventh number, proves that both right
    // clicks were silent.
    EXPECT_EQ(Boxes.Events(), std::vector<TEvent>{Beep(TIcon::Exclamation)});
    // The card held the numbers in click order, 40 first, while the entry is looked up in
    // ascending order.
    EXPECT_TRUE(Entries->HasEntry({3, 9, 17, 25, 40, 44}));
    EXPECT_TRUE(Entries->IsChanged());
}

TEST_F(CardDialogsTest, EmptyCardIsRefusedAndTheDialogStaysOpen) {
    // The answer must be queued before OK is pressed, because the refusal opens a message box that
    // has to be closed.
    Boxes.Answer(TAnswer::Ok);
    TCardDefineEntryDialog dialog(nullptr, Entries.get(), -1);
    bool openAfterRefusal = false;
    std::vector<TEvent> events;
    const int code = RunModal(dialog, [&] {
        PressOk(dialog);
        openAfterRefusal = dialog.isVisible();
        // Copied before the second OK, so that the comparison below covers the refusal alone.
        events = Boxes.Events();
        Left(dialog, {1, 2, 3, 4, 5, 49});
        PressOk(dialog);
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(events, Refused("Invalid or missing number.", "Numbora - Invalid Entry"));
    EXPECT_EQ(code, IdOk);
    // The refused OK adds nothing; only the second one contributes to this count.
    EXPECT_EQ(Entries->GetCount(), 3);
}

TEST_F(CardDialogsTest, EntryModifyStartsFromTheStoredNumbersAndVoidRestoresThem) {
    // Entry 0 is 1,2,3,4,5,6.
    struct TCase {
        const char* Name;
        std::function<void(TCardDefineEntryDialog&)> Clicks;
        // OK is pressed in each case, yet the dialog ends with IdCancel when the numbers, taken
        // without their order, equal the stored ones.
        int Code;
        std::vector<int16_t> Stored;
    };
    // The cases share one collection, so the one that changes entry 0 must stay last: after it the
    // stored numbers and IsChanged() would no longer match what the other cases expect at the
    // start.
    const std::vector<TCase> cases = {
        {"unchanged", [](TCardDefineEntryDialog&) {}, IdCancel, {1, 2, 3, 4, 5, 6}},
        {"changed, then VOID",
         [](TCardDefineEntryDialog& dialog) {
             // 3 is unmarked and 9 takes its place, giving 1,2,9,4,5,6 until VOID is clicked.
             Left(dialog, {3, 9});
             QTest::mouseClick(&dialog, Qt::LeftButton, {}, VoidBox);
         },
         IdCancel,
         {1, 2, 3, 4, 5, 6}},
        {"the same numbers in other places",
         [](TCardDefineEntryDialog& dialog) {
             // 1 and 2 are unmarked, then 2 takes the first place and 1 the second. The card reads
             // 2,1,3,4,5,6, which is still the same entry.
             Left(dialog, {1, 2, 2, 1});
         },
         IdCancel,
         {1, 2, 3, 4, 5, 6}},
        {"one number replaced",
         [](TCardDefineEntryDialog& dialog) {
             // 6 has to be unmarked first: with six places taken, 49 would only make the card
             // beep.
             Left(dialog, {6, 49});
         },
         IdOk,
         {1, 2, 3, 4, 5, 49}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TCardDefineEntryDialog dialog(nullptr, Entries.get(), 0);
        std::vector<int16_t> start;
        const int code = RunModal(dialog, [&] {
            start = Marked(dialog);
            test.Clicks(dialog);
            PressOk(dialog);
        });
        EXPECT_EQ(dialog.windowTitle(), "Numbora - Modify Entry");
        EXPECT_EQ(start, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 0}));
        EXPECT_EQ(code, test.Code);
        EXPECT_EQ(StoredEntry(0), test.Stored);
        EXPECT_EQ(Entries->IsChanged(), test.Code == IdOk);
        EXPECT_TRUE(Boxes.Events().empty());
    }
}

TEST_F(CardDialogsTest, ResultAddProposesTheDateTakesBothButtonsAndAnnouncesAWin) {
    // The proposal is the Saturday before this day, 2/12/1995.
    Today = TDrawDate(3, 12, 1995); // Sunday
    TCardDefineResultDialog dialog(nullptr, Results.get(), -1, Entries.get());
    QString proposed;
    bool dateTextShown = true;
    std::vector<int16_t> marked;
    const int code = RunModal(dialog, [&] {
        proposed = dialog.ControlAs<QLineEdit>(18001)->text();
        // Visibility is read while the dialog is open, since the children of a closed dialog are
        // not visible in any case.
        dateTextShown = dialog.Control(18002)->isVisible();
        Left(dialog, {9, 5, 4, 3, 2, 1});
        Right(dialog, 6);
        Right(dialog, 7); // a second bonus: the card beeps
        marked = Marked(dialog);
        PressOk(dialog);
    });
    EXPECT_EQ(code, IdOk);
    EXPECT_EQ(dialog.windowTitle(), "Numbora - Add Lottery Result");
    EXPECT_EQ(proposed, "2/12/1995");
    EXPECT_FALSE(dateTextShown);
    EXPECT_EQ(marked, (std::vector<int16_t>{9, 5, 4, 3, 2, 1, 6}));
    EXPECT_EQ(Boxes.Events(), std::vector<TEvent>{Beep(TIcon::Exclamation)});
    // The collection keeps the six in ascending order with the bonus last, so the 6 stays behind
    // the 9.
    EXPECT_EQ(StoredResult("2/12/1995"), (std::vector<int16_t>{1, 2, 3, 4, 5, 9, 6}));
    // Entry 1,2,3,4,5,6 has five numbers and the bonus; the numbers go on in card places.
    ASSERT_EQ(Winnings.size(), 1U);
    EXPECT_EQ(WinningOwners[0], static_cast<QWidget*>(&dialog));
    EXPECT_EQ(Winnings[0].ResultDateText, "2/12/1995");
    EXPECT_EQ(Winnings[0].ResultNumbers, (TResultNumbers{9, 5, 4, 3, 2, 1, 6}));
    EXPECT_EQ(Winnings[0].MatchCounts[FiveMatchesAndBonus], 1);
}

TEST_F(CardDialogsTest, ResultWithoutBonusIsRefusedWithTheCardAsLeft) {
    Today = TDrawDate(2, 12, 1995);
    Boxes.Answer(TAnswer::Ok);
    TCardDefineResultDialog dialog(nullptr, Results.get(), -1, Entries.get());
    std::vector<int16_t> marked;
    std::vector<TEvent> events;
    const int code = RunModal(dialog, [&] {
        Left(dialog, {11, 12, 13, 14, 15, 16});
        PressOk(dialog);
        // The events and the card are read after the refusal and before Cancel, while the dialog
        // still shows what was picked.
        events = Boxes.Events();
        marked = Marked(dialog);
        PressCancel(dialog);
    });
    EXPECT_EQ(code, IdCancel);
    EXPECT_EQ(events, Refused("Invalid or missing number.", "Numbora - Invalid Result"));
    EXPECT_EQ(marked, (std::vector<int16_t>{11, 12, 13, 14, 15, 16, 0}));
    EXPECT_FALSE(Results->HasResult("2/12/1995"));
    EXPECT_TRUE(Winnings.empty());
}

// Unlike the entry dialog, this one compares place by place, so the same numbers picked in another
// order count as a change.
TEST_F(CardDialogsTest, ResultModifyComparesCardPlaces) {
    // Position 2 is 25/11/1995: 1,2,3,4,5,7 and bonus 6.
    struct TCase {
        const char* Name;
        std::function<void(TCardDefineResultDialog&)> Clicks;
        int Code;
    };
    const std::vector<TCase> cases = {
        {"unchanged", [](TCardDefineResultDialog&) {}, IdCancel},
        {"re-picked in another order",
         [](TCardDefineResultDialog& dialog) {
             // The card goes from 1,2,3,4,5,7 to 2,1,3,4,5,7 with bonus 6 untouched.
             Left(dialog, {1, 2, 2, 1});
         },
         IdOk},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // The recorded winnings are shared by the cases and counted at the end of each one.
        Winnings.clear();
        TCardDefineResultDialog dialog(nullptr, Results.get(), 2, Entries.get());
        QString date;
        bool dateEditShown = true;
        std::vector<int16_t> start;
        const int code = RunModal(dialog, [&] {
            date = dialog.ControlAs<QLabel>(18002)->text();
            dateEditShown = dialog.Control(18001)->isVisible();
            start = Marked(dialog);
            test.Clicks(dialog);
            PressOk(dialog);
        });
        EXPECT_EQ(dialog.windowTitle(), "Numbora - Modify Lottery Result");
        EXPECT_EQ(date, "25/11/1995");
        EXPECT_FALSE(dateEditShown);
        EXPECT_EQ(start, (std::vector<int16_t>{1, 2, 3, 4, 5, 7, 6}));
        EXPECT_EQ(code, test.Code);
        EXPECT_EQ(Results->IsChanged(), test.Code == IdOk);
        // Equal in both cases: the re-picked result is stored again, but sorting brings it back to
        // the same seven numbers.
        EXPECT_EQ(StoredResult("25/11/1995"), (std::vector<int16_t>{1, 2, 3, 4, 5, 7, 6}));
        // Winnings are looked up only when a change is accepted. Entry 1,2,3,4,5,6 then matches
        // five numbers and the bonus.
        EXPECT_EQ(Winnings.size(), test.Code == IdOk ? 1U : 0U);
    }
}

} // namespace
} // namespace numbora::test
