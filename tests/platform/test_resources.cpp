// Bitmaps by resource number, the screen's colour depth, and the wait cursor.

#include "platform/bitmaps.h"
#include "platform/resource_ids.h"
#include "platform/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace numbora {
namespace {

TEST(Bitmaps, LoadByNumberKeepingTheirPalette) {
    const QImage background = LoadBitmapImage(Bitmap256Colour);
    ASSERT_FALSE(background.isNull());
    EXPECT_EQ(background.size(), QSize(500, 375));
    // The indexed format shows that the colour table survived loading; a conversion to true colour
    // would drop it.
    EXPECT_EQ(background.format(), QImage::Format_Indexed8);
    EXPECT_EQ(LoadBitmap(BitmapAbout).size(), QSize(64, 64));
    // A missing picture is simply absent.
    EXPECT_FALSE(HasBitmap(4711));
    EXPECT_TRUE(LoadBitmapImage(4711).isNull());
    EXPECT_TRUE(LoadBitmap(4711).isNull());
}

TEST(Bitmaps, ColourDepthIsTheScreensUnlessATestPretends) {
    // The real depth is read first, since the override hides it.
    const int real = ScreenColourDepth();
    EXPECT_GT(real, 0);
    OverrideScreenColourDepth(4);
    EXPECT_EQ(ScreenColourDepth(), 4);
    // An empty optional ends the override. Without this, later tests in the same process would
    // still see a depth of 4.
    OverrideScreenColourDepth(std::nullopt);
    EXPECT_EQ(ScreenColourDepth(), real);
}

TEST(WaitCursor, PutsThePreviousCursorBack) {
    // Override cursors form a stack for the whole application. It must start empty, or the last
    // check could not expect null.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        TWaitCursor wait;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            TWaitCursor nested;
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // Leaving the inner scope takes off one cursor only, so the outer wait cursor is still on
        // top.
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Balances the setOverrideCursor() call at the start of the test.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace numbora
