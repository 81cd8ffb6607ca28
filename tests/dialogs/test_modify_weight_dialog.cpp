// The weightings dialog: typed into and closed as a user does, and what it leaves in the
// five weightings.

#include "dialogs/modify_weight_dialog.h"
#include "platform/resource_ids.h"
#include "tests/support/modal_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace numbora {
namespace {

using TWeights = std::array<int16_t, 5>;

// One box's worth of typing. An empty Text still clears the box, which is how the tests leave one
// empty.
struct TTyping {
    int Box; // 0 to 4
    const char* Text;
};

// Runs the dialog on `weights`: replaces the text of each box as typed (select all, type),
// then presses `button`. Returns the end code; `shown` receives the five texts it opened with.
int RunDialog(TWeights& weights, const std::vector<TTyping>& typing, int button,
              std::vector<QString>* shown = nullptr) {
    // The dialog gets a pointer to the caller's five numbers and writes its result there, so
    // weights has to outlive it.
    TModifyWeightDialog dialog(nullptr, weights.data());
    return test::RunModal(
        [&] { return dialog.Execute(); },
        [&](QWidget*) {
            for (int i = 0; i < 5; ++i) {
                auto* edit =
                    dialog.ControlAs<QLineEdit>(TModifyWeightDialog::ControlFirstWeight + i);
                // All five boxes are checked before anything is typed. A failure here leaves the
                // inner function only, so RunDialog still returns a code.
                ASSERT_NE(edit, nullptr);
                if (shown != nullptr) {
                    shown->push_back(edit->text());
                }
            }
            for (const TTyping& typed : typing) {
                auto* edit = dialog.ControlAs<QLineEdit>(TModifyWeightDialog::ControlFirstWeight +
                                                         typed.Box);
                edit->setFocus();
                // Selecting all and deleting empties the box even when Text is empty. The keys
                // then go in one at a time, so the box's limit on typing applies as it does for a
                // user.
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, typed.Text);
            }
            QTest::mouseClick(dialog.ControlAs<QPushButton>(button), Qt::LeftButton);
        });
}

TEST(ModifyWeightDialog, OpensWithTheWeightingsBesideTheirLabels) {
    TWeights weights = {4, 3, 2, 1, 0};
    TModifyWeightDialog dialog(nullptr, weights.data());
    // The dialog is shown without being executed, which lays out the controls without waiting for
    // an end code.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Numbora - Modify Markov Weightings");
    const char* const labels[] = {"Two winning numbers", "One winning number and bonus",
                                  "One winning number", "Bonus", "Neither winning nor bonus"};
    const QList<QLabel*> texts = dialog.findChildren<QLabel*>();
    for (int i = 0; i < 5; ++i) {
        auto* edit = dialog.ControlAs<QLineEdit>(TModifyWeightDialog::ControlFirstWeight + i);
        ASSERT_NE(edit, nullptr);
        // The weightings run from 4 down to 0, so box i must show 4 - i; two boxes in the wrong
        // order would be noticed.
        EXPECT_EQ(edit->text(), QString::number(4 - i));
        // The label that ends just left of the box and shares its row names it.
        const QLabel* label = nullptr;
        // Labels are matched by position and not by id. A label belongs to a box if it ends left
        // of it and its middle lies within the box's height.
        for (const QLabel* text : texts) {
            if (text->geometry().right() < edit->x() &&
                text->geometry().center().y() >= edit->geometry().top() &&
                text->geometry().center().y() <= edit->geometry().bottom()) {
                label = text;
            }
        }
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text(), labels[i]);
    }
    EXPECT_TRUE(dialog.ControlAs<QPushButton>(IdOk)->isDefault());
}

// OK compares numbers, not texts: "07" reads as 7 and "-0" as 0, so both count as unchanged and
// the end code is IdCancel. Empty text and letters read as 0, which is a change where another
// number stood. Of "123" the box takes two characters, giving 12.
TEST(ModifyWeightDialog, OkChangesWhatReadsAsAnotherNumber) {
    struct Case {
        const char* What;
        TWeights Before;
        std::vector<TTyping> Typing;
        int Button;
        int Result;
        TWeights After;
    };
    const Case cases[] = {
        {"nothing typed", {4, 3, 2, 1, 0}, {}, IdOk, IdCancel, {4, 3, 2, 1, 0}},
        {"07 over 7, -0 over 0",
         {7, 3, 2, 1, 0},
         {{0, "07"}, {4, "-0"}},
         IdOk,
         IdCancel,
         {7, 3, 2, 1, 0}},
        {"a new value, then Cancel",
         {4, 3, 2, 1, 0},
         {{1, "9"}},
         IdCancel,
         IdCancel,
         {4, 3, 2, 1, 0}},
        {"a new value", {4, 3, 2, 1, 0}, {{1, "9"}}, IdOk, IdOk, {4, 9, 2, 1, 0}},
        {"an emptied box", {4, 3, 2, 1, 0}, {{2, ""}}, IdOk, IdOk, {4, 3, 0, 1, 0}},
        {"letters", {4, 3, 2, 1, 0}, {{3, "ab"}}, IdOk, IdOk, {4, 3, 2, 0, 0}},
        {"a negative number", {4, 3, 2, 1, 0}, {{4, "-9"}}, IdOk, IdOk, {4, 3, 2, 1, -9}},
        {"three characters typed", {4, 3, 2, 1, 0}, {{0, "123"}}, IdOk, IdOk, {12, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        // The dialog writes into its array, so each case works on a copy.
        TWeights weights = c.Before;
        EXPECT_EQ(RunDialog(weights, c.Typing, c.Button), c.Result) << c.What;
        EXPECT_EQ(weights, c.After) << c.What;
    }
}

// What the user types at once replaces the first weighting, as in a box tabbed to.
TEST(ModifyWeightDialog, TypingAtOnceReplacesTheFirstWeighting) {
    TWeights weights = {4, 3, 2, 1, 0};
    TModifyWeightDialog dialog(nullptr, weights.data());
    EXPECT_EQ(test::RunModal([&] { return dialog.Execute(); },
                             [](QWidget* modal) {
                                 // The key goes to whatever has the focus, so this tests both that
                                 // the first box has it and that its text is selected. Unselected,
                                 // the 4 would stay beside the 9.
                                 QTest::keyClicks(QApplication::focusWidget(), "9");
                                 // Return is sent to the dialog and presses its default button,
                                 // OK.
                                 QTest::keyClick(modal, Qt::Key_Return);
                             }),
              IdOk);
    EXPECT_EQ(weights, (TWeights{9, 3, 2, 1, 0}));
}

// A weighting from NUMBORA.INI that needs more than the box's two characters shows whole, and
// OK leaves it as it is unless the user typed over it.
TEST(ModifyWeightDialog, AWeightingFromTheFileThatDoesNotFitStaysUntilTypedOver) {
    // 150 and -10 need three characters and -32768, the smallest int16_t, needs six. The 2 and the
    // 1 fit and serve for comparison.
    TWeights weights = {150, -10, 2, 1, -32768};
    std::vector<QString> shown;
    EXPECT_EQ(RunDialog(weights, {}, IdOk, &shown), IdCancel);
    EXPECT_EQ(shown, (std::vector<QString>{"150", "-10", "2", "1", "-32768"}));
    EXPECT_EQ(weights, (TWeights{150, -10, 2, 1, -32768}));
    {
        // This second dialog is there to be measured. Its block ends it before the array is handed
        // to the next one.
        TModifyWeightDialog dialog(nullptr, weights.data());
        dialog.show();
        const auto* wide = dialog.ControlAs<QLineEdit>(TModifyWeightDialog::ControlFirstWeight + 4);
        const auto* narrow =
            dialog.ControlAs<QLineEdit>(TModifyWeightDialog::ControlFirstWeight + 3);
        // The box with -32768 must have grown to the width of its text and a few pixels more, but
        // to the right only: its left edge stays in line with its neighbour's and it ends before
        // OK.
        EXPECT_GE(wide->width(), wide->fontMetrics().horizontalAdvance("-32768") + 4);
        EXPECT_LT(wide->geometry().right(), dialog.Control(IdOk)->x());
        EXPECT_EQ(wide->x(), narrow->x());
        // A box whose number fits keeps exactly the place given in dialog units.
        EXPECT_EQ(narrow->geometry(), dialog.ToPixels(QRect(108, 56, 16, 12)));
    }

    // The array carries on from the first run. Typing in box 2 changes that weighting alone; 150
    // and -32768 are not cut to two characters by an OK meant for another box.
    EXPECT_EQ(RunDialog(weights, {{2, "5"}}, IdOk), IdOk);
    EXPECT_EQ(weights, (TWeights{150, -10, 5, 1, -32768}));

    EXPECT_EQ(RunDialog(weights, {{0, "150"}}, IdOk), IdOk); // typing stops at two characters
    EXPECT_EQ(weights, (TWeights{15, -10, 5, 1, -32768}));
}

TEST(ModifyWeightDialog, EndsAtOnceWithTwoWhenABoxIsMissing) {
    std::optional<TDialogTemplate> layout = LoadDialogTemplate(TModifyWeightDialog::TemplateId);
    ASSERT_TRUE(layout);
    // Taking the fifth box out of a copy of the template leaves the dialog with four of the five
    // it needs.
    std::erase_if(layout->Controls, [](const TControlTemplate& control) {
        return control.Id == TModifyWeightDialog::ControlFirstWeight + 4;
    });
    TWeights weights = {4, 3, 2, 1, 0};
    TModifyWeightDialog dialog(nullptr, *layout, weights.data());
    // Execute is called without a driver, which works because it has to return by itself; a dialog
    // that opened here would wait for input that never comes.
    EXPECT_EQ(dialog.Execute(), IdCancel);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(weights, (TWeights{4, 3, 2, 1, 0}));
}

} // namespace
} // namespace numbora
