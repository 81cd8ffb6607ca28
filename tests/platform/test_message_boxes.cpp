// The Qt message boxes: owner, caption, text, icon and buttons, and the answer pressed.

#include "platform/qt_message_boxes.h"
#include "tests/support/modal_driver.h"
#include "tests/support/scoped_seam.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace numbora {
namespace {

// Opens real modal QMessageBoxes for pairs of icon and buttons, inspects each while it is open,
// answers it and compares the value that Show returns. A row sets the program's own icon, buttons
// and answer beside the Qt values that must appear on screen. Show blocks until the second
// callable given to RunModal closes the box by a click or by Escape. The last test checks which
// boxes the program uses after the install call.
struct Case {
    TIcon Icon;
    TButtons Buttons;
    QMessageBox::Icon ShownIcon;
    QMessageBox::StandardButtons Shown;
    QMessageBox::StandardButton Press; // NoButton: press Escape
    TAnswer Answer;
};

TEST(QtMessageBoxes, ShowTheBoxOwnedByTheWindowAndReturnThePressedButton) {
    // The Escape rows fix what closing without a choice means: Cancel where there is such a
    // button, No for Yes and No, and Ok when it is the only one.
    const Case cases[] = {
        {TIcon::Stop, TButtons::Ok, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         TAnswer::Ok},
        {TIcon::Exclamation, TButtons::RetryCancel, QMessageBox::Warning,
         QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, TAnswer::Retry},
        {TIcon::Question, TButtons::YesNo, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, TAnswer::No},
        {TIcon::Question, TButtons::YesNoCancel, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, TAnswer::Yes},
        {TIcon::Information, TButtons::YesNoCancel, QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton,
         TAnswer::Cancel},
        {TIcon::Exclamation, TButtons::YesNo, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, TAnswer::No},
        {TIcon::Stop, TButtons::Ok, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton,
         TAnswer::Ok},
    };
    QWidget owner;
    owner.show();
    TQtMessageBoxes boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Buttons));
        // A failed ASSERT inside the callback leaves only the callback, so this flag shows whether
        // all of it, up to the answer, was reached.
        bool checked = false;
        EXPECT_EQ(test::RunModal(
                      [&] {
                          return boxes.Show(WindowHandle(&owner), "File <a.lot> is\nnot valid.",
                                            "Numbora - Load Results", c.Icon, c.Buttons);
                      },
                      [&](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          ASSERT_NE(box, nullptr);
                          EXPECT_EQ(box->parentWidget(), &owner);
                          EXPECT_EQ(box->windowTitle(), QStringLiteral("Numbora - Load Results"));
                          EXPECT_EQ(box->text(), QStringLiteral("File <a.lot> is\nnot valid."));
                          // As rich text, "<a.lot>" could be taken for a tag and disappear from
                          // the message; plain text shows it as written.
                          EXPECT_EQ(box->textFormat(), Qt::PlainText);
                          EXPECT_EQ(box->icon(), c.ShownIcon);
                          // Compares the whole set, so an extra button fails as much as a missing
                          // one.
                          EXPECT_EQ(box->standardButtons(), c.Shown);
                          checked = true;
                          if (c.Press == QMessageBox::NoButton) {
                              QTest::keyClick(box, Qt::Key_Escape);
                          } else {
                              box->button(c.Press)->click();
                          }
                      }),
                  c.Answer);
        EXPECT_TRUE(checked);
    }
}

TEST(QtMessageBoxes, InstallMakesThemTheProgramsBoxes) {
    const test::TScopedSeam none(SetMessageBoxes, nullptr);
    InstallQtMessageBoxes();
    // A cast of the pointer gives null for another class, where a cast of the reference would
    // throw.
    EXPECT_NE(dynamic_cast<TQtMessageBoxes*>(&MessageBoxes()), nullptr);
    // Sounds never fail loudly, with or without a sound server.
    MessageBeep(TIcon::Information);
}

} // namespace
} // namespace numbora
