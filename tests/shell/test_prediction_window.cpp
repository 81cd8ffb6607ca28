// The Prediction window over a stand-in main window: its two looks, its size and place,
// that it draws the caller's numbers without a copy, that it can be moved by its title bar
// and that clicks on its contents do nothing.

#include "shell/prediction_window.h"
#include "tests/support/scripted_message_boxes.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

// Both sides of a comparison are brought to RGB32, so pixel values differ only where colours do,
// not because of the storage format.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The playslip with black strokes on the six numbers, worked out from the board's layout.
QImage MarkedCard(const int16_t* numbers) {
    QImage expected = QImage(":/art/10011.png").convertToFormat(QImage::Format_RGB32);
    // Only six places are read, and each must hold a number from 1 up: a zero would give column -1
    // and a stroke left of the card. The seventh place is never marked.
    for (int place = 0; place < 6; ++place) {
        // Numbers run five to a row, columns 17 pixels apart and rows 21. For 49 this gives column
        // 3, row 9: a stroke two pixels wide at x = 64 and 65, from y = 213 to 229.
        const int column = (numbers[place] - 1) % 5;
        const int row = (numbers[place] - 1) / 5;
        for (int y = 21 * row + 24; y <= 21 * row + 40; ++y) {
            expected.setPixelColor(17 * column + 13, y, Qt::black);
            expected.setPixelColor(17 * column + 14, y, Qt::black);
        }
    }
    return expected;
}

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    // The sizes are compared first because the loop takes its bounds from the actual image and
    // would otherwise read outside a smaller expected one.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y
                       << "): " << qPrintable(actual.pixelColor(x, y).name()) << " instead of "
                       << qPrintable(expected.pixelColor(x, y).name());
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The main window is a child of its frame, as in the program.
class PredictionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame owns this widget and deletes it, so the fixture keeps a plain pointer and has
        // no TearDown.
        Main = new QWidget(&Frame);
        Main->setGeometry(0, 0, 500, 375);
        Frame.setFixedSize(500, 375);
        Frame.show();
        // A child widget counts as visible only when its parents are, so the frame must be on
        // screen before a test opens a prediction window and asks for its visibility.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame));
    }

    // Mode 120 gives the playslip and 122 the large figures. The window gets the fixture's own
    // array, so a test can change the numbers under it. The caller's pointer deletes the window at
    // the end of the test, before the fixture takes down its parent.
    std::unique_ptr<TPredictionWindow> Open(int16_t mode) {
        auto window = std::make_unique<TPredictionWindow>(Main, mode, Prediction);
        window->SetupWindow();
        return window;
    }

    void ExpectCentred(const TPredictionWindow& window) {
        // The position is relative to the main window, hence the bare 500 and 375. The halves are
        // whole-number divisions, so an odd remainder puts the window half a pixel to the left or
        // top.
        EXPECT_EQ(window.pos(), QPoint((500 - window.width()) / 2, (375 - window.height()) / 2));
    }

    QWidget Frame;
    QWidget* Main = nullptr;
    int16_t Prediction[7] = {3, 8, 15, 22, 41, 49, 0};
    test::TScriptedMessageBoxes Boxes; // any beep or box is recorded
};

TEST_F(PredictionWindowTest, CardModeShowsThePlayslipWithThePredictionMarked) {
    auto window = Open(120);
    EXPECT_EQ(window->windowTitle(), "Prediction");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetClient()->size(), QSize(98, 255));
    EXPECT_GT(window->TitleBarRect().height(), 0);
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // title bar: no gap and no overlap.
    EXPECT_EQ(window->GetClient()->geometry().top(), window->TitleBarRect().bottom() + 1);
    ExpectCentred(*window);
    EXPECT_TRUE(SameImage(Grab(window->GetClient()), MarkedCard(Prediction)));

    // A new prediction in the same array: the card redraws at once, the bonus place draws
    // no green stroke.
    const int16_t next[7] = {1, 2, 10, 26, 37, 45, 0};
    // The numbers change in place first. SetNumbers then gets the same pointer, so it has to
    // redraw even though the address is not new.
    std::copy(next, next + 7, Prediction);
    window->SetNumbers(Prediction);
    EXPECT_TRUE(SameImage(Grab(window->GetClient()), MarkedCard(next)));
    EXPECT_TRUE(Boxes.Events().empty());
}

// Paints the main window magenta, as a picture that must not show through.
class TMagentaPainter : public QObject {
public:
    // Returning true ends the handling of the paint event, so the widget's own painting does not
    // cover the magenta. Other events pass through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QPainter(static_cast<QWidget*>(watched)).fillRect(0, 0, 500, 375, Qt::magenta);
            return true;
        }
        return false;
    }
};

TEST_F(PredictionWindowTest, NoneOfTheMainWindowShowsThroughTheFrame) {
    TMagentaPainter painter;
    Main->installEventFilter(&painter);
    for (int16_t mode : {int16_t(120), int16_t(122)}) {
        SCOPED_TRACE(mode);
        auto window = Open(mode);
        // Grabbing the main window also draws its children, so the picture holds the prediction
        // window over the magenta. The window's geometry is in the same coordinates and can index
        // it directly.
        const QImage shown = Grab(Main);
        const QRect area = window->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // A single magenta pixel is enough to fail, and ASSERT stops there instead of
                // reporting thousands.
                ASSERT_NE(shown.pixel(x, y), QColor(Qt::magenta).rgb()) << x << "," << y;
            }
        }
    }
}

TEST_F(PredictionWindowTest, NumbersModeIsSizedFromTheMeasuredFortyNine) {
    auto window = Open(122);
    ASSERT_NE(window->GetFont(), nullptr);
    EXPECT_EQ(window->GetCard(), nullptr);

    // The face: the metric stand-in for Times New Roman, bold, with a 48-pixel cell.
    const QFontInfo info(*window->GetFont());
    EXPECT_EQ(info.family(), "Liberation Serif");
    EXPECT_TRUE(info.bold());
    const QFontMetrics metrics(*window->GetFont());
    EXPECT_LE(metrics.height(), 48);
    EXPECT_GE(metrics.height(), 46);

    const int w = metrics.horizontalAdvance("49");
    const int h = metrics.height();
    // Three columns of two "49" widths and two rows of one and a third line heights. With h = 48
    // the height is 96 + 96 / 3 = 128.
    EXPECT_EQ(window->GetClient()->size(), QSize(6 * w, 2 * h + (2 * h) / 3));
    ExpectCentred(*window);

    // The same size whatever the numbers.
    const int16_t small[7] = {1, 2, 3, 4, 5, 6, 0};
    window->SetNumbers(small);
    EXPECT_EQ(window->GetClient()->size(), QSize(6 * w, 2 * h + (2 * h) / 3));
}

TEST_F(PredictionWindowTest, FiguresAreCentredInTheirCells) {
    const int16_t digits[7] = {1, 2, 3, 4, 5, 7, 0};
    std::copy(digits, digits + 7, Prediction);
    auto window = Open(122);
    const QImage image = Grab(window->GetClient());
    const QRgb background = window->palette().color(QPalette::Window).rgb();
    const QFontMetrics metrics(*window->GetFont());
    const int cellWidth = image.width() / 3;
    const int cellHeight = image.height() / 2;
    for (int place = 0; place < 6; ++place) {
        SCOPED_TRACE(place);
        // Places fill the cells row by row, three to a row: place 4 is column 1 of the second row.
        const QRect cell((place % 3) * cellWidth, (place / 3) * cellHeight, cellWidth, cellHeight);
        QRect ink;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (image.pixel(x, y) != background) {
                    // Joining an empty rectangle with a pixel gives that pixel, so the box grows
                    // from nothing to the smallest one around all the ink.
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_FALSE(ink.isEmpty());
        // The figure's box, placed by LayOut, holds all the ink, and the ink sits in the
        // middle of the cell.
        const QString figure = QString::number(Prediction[place]);
        const QRect box(cell.left() + cellWidth / 2 - metrics.horizontalAdvance(figure) / 2,
                        cell.top() + cellHeight / 2 - metrics.height() / 2,
                        metrics.horizontalAdvance(figure), metrics.height());
        EXPECT_TRUE(box.contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        EXPECT_LE(std::abs(ink.center().x() - cell.center().x()), 3);
        // The vertical tolerance is wider because the line height includes room for descenders,
        // which these figures do not use, so their ink sits off the middle of the line.
        EXPECT_LE(std::abs(ink.center().y() - cell.center().y()), 8);
    }
}

TEST_F(PredictionWindowTest, SwitchingModesRelaysOutAndRecentres) {
    auto window = Open(120);
    // The window is moved off centre first, otherwise the check for centring would pass even if
    // SetMode left it where it was.
    window->move(0, 0);
    window->SetMode(122);
    EXPECT_EQ(window->GetMode(), 122);
    EXPECT_EQ(window->GetCard(), nullptr);
    ASSERT_NE(window->GetFont(), nullptr);
    const QFontMetrics metrics(*window->GetFont());
    EXPECT_EQ(window->GetClient()->width(), 6 * metrics.horizontalAdvance("49"));
    ExpectCentred(*window);
    EXPECT_TRUE(window->isVisible());

    // Back to the card, marked with the current numbers as its starting numbers.
    Prediction[0] = 4;
    window->move(3, 3);
    window->SetMode(120);
    EXPECT_EQ(window->GetFont(), nullptr);
    ASSERT_NE(window->GetCard(), nullptr);
    EXPECT_EQ(window->GetClient()->size(), QSize(98, 255));
    ExpectCentred(*window);
    EXPECT_TRUE(SameImage(Grab(window->GetClient()), MarkedCard(Prediction)));
    std::vector<int16_t> start(7);
    window->GetCard()->GetNumbers(start.data());
    EXPECT_EQ(start, (std::vector<int16_t>{4, 8, 15, 22, 41, 49, 0}));
}

TEST_F(PredictionWindowTest, ClicksOnTheContentsDoNothing) {
    auto window = Open(120);
    const QImage before = Grab(window->GetClient());
    QWidget* client = window->GetClient();
    // The first two points lie on the numbers 1 and 2. The third is below the last row of numbers,
    // whose strokes end at y = 229.
    for (const QPoint point : {QPoint(14, 30), QPoint(14 + 17, 30), QPoint(82, 245)}) {
        QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseClick(client, Qt::RightButton, Qt::NoModifier, point);
    }
    EXPECT_TRUE(SameImage(Grab(client), before));
    std::vector<int16_t> numbers(7);
    // The picture and the card's stored numbers are checked separately, so a click that changed
    // the numbers without a redraw would still be noticed.
    window->GetCard()->GetNumbers(numbers.data());
    EXPECT_EQ(numbers, (std::vector<int16_t>{3, 8, 15, 22, 41, 49, 0}));
    EXPECT_TRUE(Boxes.Events().empty());
}

TEST_F(PredictionWindowTest, TheTitleBarMovesTheWindowInsideTheMainWindow) {
    auto window = Open(120);
    const QPoint start = window->pos();
    const QSize size = window->size();
    const QPoint grip = window->TitleBarRect().center();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(window.get(), grip + QPoint(-30, 20));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(-30, 20));
    // The release uses the same local point after the window has moved, so on the screen it lies a
    // further step away. Only one step is expected: the move shifts the window, the release does
    // not.
    EXPECT_EQ(window->pos(), start + QPoint(-30, 20));

    // Far beyond the main window's edge: the window stops at the edge.
    const QPoint now = window->TitleBarRect().center();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, now);
    QTest::mouseMove(window.get(), now + QPoint(1000, 1000));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, now + QPoint(1000, 1000));
    // The whole window stays inside: its far corner meets (500, 375), so its top left is that
    // corner less its own size.
    EXPECT_EQ(window->pos(), QPoint(500 - size.width(), 375 - size.height()));
    EXPECT_EQ(window->size(), size);

    // Dragging by the contents does not move it.
    const QPoint before = window->pos();
    QTest::mousePress(window->GetClient(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 100));
    QTest::mouseMove(window->GetClient(), QPoint(10, 10));
    QTest::mouseRelease(window->GetClient(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(window->pos(), before);
}

} // namespace
} // namespace numbora
