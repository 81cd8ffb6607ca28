// TDialogPlus: the template dialog that opens centred over its owner.

#include "platform/resource_ids.h"
#include "tests/support/modal_driver.h"
#include "widgets/dialog_plus.h"

#include <QTest>
#include <gtest/gtest.h>

namespace numbora {
namespace {

class TPlacedDialog : public TDialogPlus {
public:
    using TDialogPlus::TDialogPlus;
    QRect PlacedAt;

protected:
    void SetupWindow() override {
        TDialogPlus::SetupWindow();
        PlacedAt = frameGeometry();
    }
};

TEST(DialogPlus, OpensCentredOverItsOwner) {
    QWidget owner;
    owner.setGeometry(40, 30, 500, 375);
    QWidget client(&owner); // dialogs are opened by the client; they centre over its window
    client.setGeometry(0, 0, 500, 375);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    TPlacedDialog about(&client, DialogAbout);
    ASSERT_TRUE(about.IsValid());
    QRect shownAt;
    EXPECT_EQ(test::RunModal([&] { return about.Execute(); },
                             [&](QWidget* modal) {
                                 shownAt = modal->frameGeometry();
                                 QTest::keyClick(modal, Qt::Key_Escape);
                             }),
              IdCancel);
    const QRect frame = owner.frameGeometry();
    const QPoint expected(frame.x() + (frame.width() - about.frameGeometry().width()) / 2,
                          frame.y() + (frame.height() - about.frameGeometry().height()) / 2);
    EXPECT_EQ(about.PlacedAt.topLeft(), expected);
    EXPECT_EQ(shownAt.topLeft(), expected);
}

TEST(DialogPlus, WithoutFlagsItStaysWhereItsTemplatePutsIt) {
    TPlacedDialog notice(nullptr, DialogLoading, 0);
    notice.Create();
    EXPECT_EQ(notice.pos(), notice.ToPixels(QRect(14, 27, 0, 0)).topLeft());
    EXPECT_TRUE(notice.isVisible());
}

} // namespace
} // namespace numbora
