// Window placement: centring over the owner or the screen, and stretching.

#include "widgets/position_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace numbora {
namespace {

// Gives windows and child widgets a known geometry, constructs a TPositionWindow on each and
// compares the geometry afterwards. The constructor does all the placing, so the tests use
// temporaries and keep no object. Expected places are worked out from the primary screen's size,
// which lets the same cases run on different screens.
QRect Screen() {
    return QGuiApplication::primaryScreen()->geometry();
}

std::unique_ptr<QWidget> TopLevel(QRect geometry, QWidget* owner = nullptr) {
    // Without the Dialog flag a widget with an owner would be embedded in it and take its
    // coordinates from the owner's corner instead of the screen's.
    auto window = std::make_unique<QWidget>(owner, owner != nullptr ? Qt::Dialog : Qt::Window);
    window->setGeometry(geometry);
    return window;
}

TEST(PositionWindow, CentresOverTheOwnerOrTheScreen) {
    const int sw = Screen().width();
    const int sh = Screen().height();
    // The first two cases expect a window reaching to x 300 and y 180, which must lie on the
    // screen for the owner's centre to be used.
    ASSERT_GE(sw, 400);
    ASSERT_GE(sh, 300);
    struct Case {
        const char* Name;
        QRect Owner; // empty: no owner
        QSize Size;
        // Over the owner, x is 100 + (300 - 100) / 2 = 200 and y is 50 + (200 - 60) / 2 = 120. An
        // owner one pixel larger gives 100.5 and 70.5, cut to the same place. If either coordinate
        // would leave the screen, both are taken from the screen's centre: the owner at y -150
        // would give y -80, so x changes too.
        QRect Expected;
    } const cases[] = {
        {"over the owner", {100, 50, 300, 200}, {100, 60}, {200, 120, 100, 60}},
        {"odd sizes truncate", {100, 50, 301, 201}, {100, 60}, {200, 120, 100, 60}},
        {"owner near the right edge",
         {sw - 120, 50, 300, 200},
         {200, 60},
         {(sw - 200) / 2, (sh - 60) / 2, 200, 60}},
        {"owner above the screen",
         {100, -150, 300, 200},
         {100, 60},
         {(sw - 100) / 2, (sh - 60) / 2, 100, 60}},
        {"no owner", {}, {120, 80}, {(sw - 120) / 2, (sh - 80) / 2, 120, 80}},
        {"wider than the screen", {}, {sw + 100, 80}, {0, (sh - 80) / 2, sw, 80}},
        {"taller than the screen, with owner",
         {100, 50, 300, 200},
         {100, sh + 10},
         {(sw - 100) / 2, 0, 100, sh}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<QWidget> owner;
        if (!c.Owner.isEmpty()) {
            owner = TopLevel(c.Owner);
        }
        // Declared after its owner, the window is destroyed first and leaves the owner's child
        // list, so it is not deleted twice.
        std::unique_ptr<QWidget> window =
            TopLevel({7, 9, c.Size.width(), c.Size.height()}, owner.get());
        TPositionWindow(window.get(), CentreWindow);
        EXPECT_EQ(window->geometry(), c.Expected);
    }
}

TEST(PositionWindow, ChildWindowsStayRelativeToTheirParent) {
    QWidget parent;
    parent.setGeometry(300, 200, 400, 300);
    QWidget child(&parent);
    child.setGeometry(5, 5, 100, 50);
    TPositionWindow(&child, CentreWindow);
    // (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125; the parent's own position does not enter.
    EXPECT_EQ(child.geometry(), QRect(150, 125, 100, 50));
    // A child wider than its parent would start left of it: it is centred by the screen's size.
    QWidget big(&parent);
    big.setGeometry(0, 0, 420, 50);
    TPositionWindow(&big, CentreWindow);
    EXPECT_EQ(big.geometry(),
              QRect((Screen().width() - 420) / 2, (Screen().height() - 50) / 2, 420, 50));
}

TEST(PositionWindow, FullWidthAndHeightCoverTheScreen) {
    const QRect screen = Screen();
    std::unique_ptr<QWidget> window = TopLevel({30, 40, 100, 50});
    TPositionWindow(window.get(), FullWidth | FullHeight);
    EXPECT_EQ(window->geometry(), QRect(0, 0, screen.width(), screen.height()));

    // Alone, each keeps the other edge and takes the far coordinate as its size.
    window = TopLevel({30, 40, 100, 50});
    TPositionWindow(window.get(), FullWidth);
    // The height 90 is the old bottom coordinate, 40 + 50.
    EXPECT_EQ(window->geometry(), QRect(0, 40, screen.width(), 90));
    window = TopLevel({30, 40, 100, 50});
    TPositionWindow(window.get(), FullHeight);
    // The width 130 is the old right coordinate, 30 + 100.
    EXPECT_EQ(window->geometry(), QRect(30, 0, 130, screen.height()));

    // A child takes its parent's client size.
    QWidget parent;
    parent.resize(300, 200);
    QWidget child(&parent);
    child.setGeometry(10, 20, 50, 30);
    TPositionWindow(&child, FullWidth | FullHeight);
    EXPECT_EQ(child.geometry(), QRect(0, 0, 300, 200));
}

TEST(PositionWindow, NoFlagsOrNoWindowDoNothing) {
    std::unique_ptr<QWidget> window = TopLevel({30, 40, 100, 50});
    TPositionWindow(window.get(), 0);
    EXPECT_EQ(window->geometry(), QRect(30, 40, 100, 50));
    // There is no geometry to compare: the call passes by returning.
    TPositionWindow(nullptr, CentreWindow);
}

} // namespace
} // namespace numbora
