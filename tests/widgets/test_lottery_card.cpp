// The playslip card on a real widget: strokes checked pixel by pixel on the grabbed window,
// clicks with both buttons, the beeps, and that every change reaches the screen at once.

#include "tests/support/scripted_message_boxes.h"
#include "widgets/lottery_card.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace numbora {
namespace {

using test::Beep;
using test::TEvent;
using test::TScriptedMessageBoxes;

const QPoint Origin(11, 7);
const QColor Backdrop(255, 0, 255);

// The owner: forwards paints and clicks to the card, as the dialogs and the Prediction
// window do, and counts its paints.
class TCardOwner : public QWidget {
public:
    explicit TCardOwner(const int16_t* numbers = nullptr) {
        setFixedSize(130, 280);
        Card = std::make_unique<TLotteryCard>(this, Origin, numbers);
    }

    std::unique_ptr<TLotteryCard> Card;
    int Paints = 0;
    QRegion LastPainted;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++Paints;
        LastPainted = event->region();
        QPainter painter(this);
        painter.fillRect(rect(), Backdrop);
        Card->Draw(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            Card->MarkNumber(event->position().toPoint());
        } else if (event->button() == Qt::RightButton) {
            Card->MarkBonus(event->position().toPoint());
        }
    }
};

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The playslip picture on the backdrop, as the owner shows an unmarked card.
QImage Unmarked() {
    QImage expected(130, 280, QImage::Format_RGB32);
    expected.fill(Backdrop);
    QPainter painter(&expected);
    painter.drawImage(Origin, QImage(":/art/10011.png"));
    return expected;
}

// Adds the stroke of `number`, worked out here from the layout of the board: two columns
// around x = 17c + 14, rows 21r + 24 to 21r + 40.
void AddStroke(QImage& image, int number, QColor colour) {
    const int column = (number - 1) % 5;
    const int row = (number - 1) / 5;
    for (int y = 21 * row + 24; y <= 21 * row + 40; ++y) {
        for (int x = 17 * column + 13; x <= 17 * column + 14; ++x) {
            image.setPixelColor(Origin + QPoint(x, y), colour);
        }
    }
}

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    int differences = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                if (differences++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
    }
    if (differences == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << differences << " pixels differ, the first at (" << first.x() << ", " << first.y()
           << "): " << qPrintable(actual.pixelColor(first).name()) << " instead of "
           << qPrintable(expected.pixelColor(first).name());
}

std::vector<int16_t> Numbers(const TLotteryCard& card) {
    std::vector<int16_t> numbers(7);
    card.GetNumbers(numbers.data());
    return numbers;
}

// The middle of a number's cell, in the owner's coordinates.
QPoint CellPoint(int number) {
    return TLotteryCard::CellRect(static_cast<int16_t>(number)).center() + Origin;
}
const QPoint VoidPoint = QPoint(82, 245) + Origin;

void Click(QWidget& widget, Qt::MouseButton button, QPoint point) {
    QTest::mouseClick(&widget, button, Qt::NoModifier, point);
}

TEST(LotteryCardPicture, IsTheDesignedPlayslip) {
    const QImage picture(":/art/10011.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(98, 255));
    TCardOwner owner;
    EXPECT_EQ(owner.Card->GetSize(), QSize(98, 255));
    EXPECT_TRUE(SameImage(Grab(owner), Unmarked()));
}

TEST(LotteryCardPicture, EveryStrokeLiesExactlyWhereDesignedAndErasesToThePicture) {
    TScriptedMessageBoxes boxes;
    TCardOwner owner;
    const QImage unmarked = Unmarked();
    for (int number = 1; number <= 49; ++number) {
        SCOPED_TRACE(number);
        Click(owner, Qt::LeftButton, CellPoint(number));
        QImage expected = unmarked;
        AddStroke(expected, number, QColor(0, 0, 0));
        EXPECT_TRUE(SameImage(Grab(owner), expected));
        Click(owner, Qt::LeftButton, CellPoint(number));
        EXPECT_TRUE(SameImage(Grab(owner), unmarked));

        Click(owner, Qt::RightButton, CellPoint(number));
        expected = unmarked;
        AddStroke(expected, number, QColor(0, 255, 0));
        EXPECT_TRUE(SameImage(Grab(owner), expected));
        Click(owner, Qt::RightButton, CellPoint(number));
        EXPECT_TRUE(SameImage(Grab(owner), unmarked));
    }
    EXPECT_TRUE(boxes.Events().empty());
}

TEST(LotteryCardPicture, EraseMarkRestoresTheWholeAreaFromThePicture) {
    TCardOwner owner;
    // Scribble over the whole erase area of 25 and its surroundings: only the 18 x 20 pixels
    // around the cell come back, the rest keeps the scribble.
    const QRect area = TLotteryCard::EraseRect(25);
    EXPECT_EQ(area.size(), QSize(18, 20));
    EXPECT_EQ(area.topLeft(), TLotteryCard::CellRect(25).topLeft() - QPoint(2, 2));
    for (int16_t number : {19, 20, 24, 25, 29, 30}) {
        owner.Card->DrawMark(number, QColor(0, 0, 0));
    }
    owner.Card->EraseMark(25);
    QImage expected = Unmarked();
    for (int number : {19, 20, 24, 29, 30}) {
        AddStroke(expected, number, QColor(0, 0, 0));
    }
    EXPECT_TRUE(SameImage(Grab(owner), expected));
    // Number 0 and numbers off the card draw and erase nothing.
    for (int16_t number : {0, -3, 50, 700}) {
        owner.Card->DrawMark(number, QColor(0, 0, 0));
        owner.Card->EraseMark(number);
    }
    EXPECT_TRUE(SameImage(Grab(owner), expected));
}

TEST(LotteryCardPicture, ChangesReachTheScreenAtOnce) {
    TScriptedMessageBoxes boxes;
    TCardOwner owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const int paints = owner.Paints;
    owner.Card->MarkNumber(CellPoint(17));
    EXPECT_EQ(owner.Paints, paints + 1); // no event loop ran in between
    EXPECT_TRUE(owner.LastPainted.contains(TLotteryCard::MarkRect(17).translated(Origin)));
    owner.Card->MarkNumber(CellPoint(17));
    EXPECT_EQ(owner.Paints, paints + 2);
    EXPECT_TRUE(owner.LastPainted.contains(TLotteryCard::EraseRect(17).translated(Origin)));
}

struct THitCase {
    QPoint Point;
    int16_t Expected;
};

TEST(LotteryCardHitTest, CellsEdgesVoidBoxHeaderAndMargins) {
    const THitCase cases[] = {
        {{8, 24}, 1},    {{20, 38}, 1},   {{21, 24}, 0},   {{8, 39}, 0},   {{7, 30}, 0},
        {{14, 23}, 0},   {{25, 24}, 2},   {{22, 30}, 0},   {{76, 24}, 5},  {{88, 38}, 5},
        {{8, 45}, 6},    {{59, 213}, 49}, {{71, 227}, 49}, {{72, 220}, 0}, {{80, 220}, 0},
        {{79, 238}, 50}, {{86, 251}, 50}, {{87, 245}, 0},  {{82, 252}, 0}, {{78, 245}, 0},
        {{50, 5}, 0},    {{0, 0}, 0},     {{97, 254}, 0},  {{-5, 30}, 0},
    };
    for (const THitCase& c : cases) {
        EXPECT_EQ(TLotteryCard::HitTest(c.Point), c.Expected)
            << "at (" << c.Point.x() << ", " << c.Point.y() << ")";
    }
    // Every cell is 13 x 15 pixels on a pitch of 17 across and 21 down.
    for (int16_t number = 1; number <= 49; ++number) {
        const QRect cell = TLotteryCard::CellRect(number);
        EXPECT_EQ(cell.size(), QSize(13, 15));
        EXPECT_EQ(cell.topLeft(),
                  QPoint(17 * ((number - 1) % 5) + 8, 21 * ((number - 1) / 5) + 24));
        EXPECT_EQ(TLotteryCard::HitTest(cell.topLeft()), number);
        EXPECT_EQ(TLotteryCard::HitTest(cell.bottomRight()), number);
    }
}

TEST(LotteryCardClicks, OutsideTheCellsNothingHappensWithEitherButton) {
    TScriptedMessageBoxes boxes;
    const int16_t start[7] = {3, 0, 0, 0, 0, 0, 9};
    TCardOwner owner(start);
    owner.Card->MarkNumber(CellPoint(4));
    const QImage before = Grab(owner);
    // Header, margins, cell edges just outside, right of 49, outside the picture.
    const QPoint points[] = {{50, 5},   {21, 24},  {8, 39},  {22, 30},
                             {80, 220}, {87, 245}, {-1, -1}, {120, 270}};
    for (const QPoint& point : points) {
        Click(owner, Qt::LeftButton, point + Origin);
        Click(owner, Qt::RightButton, point + Origin);
    }
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{3, 4, 0, 0, 0, 0, 9}));
    EXPECT_TRUE(SameImage(Grab(owner), before));
    EXPECT_TRUE(boxes.Events().empty());
}

TEST(LotteryCardClicks, SixMarksThenASeventhBeepsAndAFreedPlaceIsFilledFirst) {
    TScriptedMessageBoxes boxes;
    TCardOwner owner;
    for (int number : {12, 7, 33, 41, 2, 49}) {
        Click(owner, Qt::LeftButton, CellPoint(number));
    }
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{12, 7, 33, 41, 2, 49, 0}));
    EXPECT_TRUE(boxes.Events().empty());
    const QImage six = Grab(owner);

    Click(owner, Qt::LeftButton, CellPoint(20));
    EXPECT_EQ(boxes.Events(), std::vector<TEvent>{Beep(TIcon::Exclamation)});
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{12, 7, 33, 41, 2, 49, 0}));
    EXPECT_TRUE(SameImage(Grab(owner), six));

    Click(owner, Qt::LeftButton, CellPoint(33)); // unmarks place 2
    Click(owner, Qt::LeftButton, CellPoint(20));
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{12, 7, 20, 41, 2, 49, 0}));
    QImage expected = Unmarked();
    for (int number : {12, 7, 20, 41, 2, 49}) {
        AddStroke(expected, number, QColor(0, 0, 0));
    }
    EXPECT_TRUE(SameImage(Grab(owner), expected));
    EXPECT_EQ(boxes.Events().size(), 1u);
}

TEST(LotteryCardClicks, BonusRules) {
    TScriptedMessageBoxes boxes;
    TCardOwner owner;
    Click(owner, Qt::LeftButton, CellPoint(10));
    Click(owner, Qt::RightButton, CellPoint(30));
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{10, 0, 0, 0, 0, 0, 30}));
    EXPECT_TRUE(boxes.Events().empty());
    const QImage marked = Grab(owner);

    Click(owner, Qt::LeftButton, CellPoint(30));  // the bonus is no winning number
    Click(owner, Qt::RightButton, CellPoint(10)); // a winning number is no bonus
    Click(owner, Qt::RightButton, CellPoint(31)); // one bonus only
    EXPECT_EQ(boxes.Events(),
              (std::vector<TEvent>{Beep(TIcon::Exclamation), Beep(TIcon::Exclamation),
                                   Beep(TIcon::Exclamation)}));
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{10, 0, 0, 0, 0, 0, 30}));
    EXPECT_TRUE(SameImage(Grab(owner), marked));

    Click(owner, Qt::RightButton, CellPoint(30)); // unmarks the bonus
    Click(owner, Qt::RightButton, CellPoint(31));
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{10, 0, 0, 0, 0, 0, 31}));
    QImage expected = Unmarked();
    AddStroke(expected, 10, QColor(0, 0, 0));
    AddStroke(expected, 31, QColor(0, 255, 0));
    EXPECT_TRUE(SameImage(Grab(owner), expected));
    EXPECT_EQ(boxes.Events().size(), 3u);
}

TEST(LotteryCardClicks, VoidBoxRestoresTheStartingNumbersWithEitherButton) {
    TScriptedMessageBoxes boxes;
    const int16_t start[7] = {5, 11, 0, 0, 0, 0, 44};
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        TCardOwner owner(start);
        const QImage startImage = Grab(owner);
        QImage expected = Unmarked();
        AddStroke(expected, 5, QColor(0, 0, 0));
        AddStroke(expected, 11, QColor(0, 0, 0));
        AddStroke(expected, 44, QColor(0, 255, 0));
        EXPECT_TRUE(SameImage(startImage, expected));

        // Move 5 to another place: unmark it, mark 7 into its place, mark 5 again.
        Click(owner, Qt::LeftButton, CellPoint(5));
        Click(owner, Qt::LeftButton, CellPoint(7));
        Click(owner, Qt::LeftButton, CellPoint(5));
        Click(owner, Qt::RightButton, CellPoint(44));
        Click(owner, Qt::RightButton, CellPoint(45));
        EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{7, 11, 5, 0, 0, 0, 45}));

        Click(owner, button, VoidPoint);
        EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{5, 11, 0, 0, 0, 0, 44}));
        EXPECT_TRUE(SameImage(Grab(owner), startImage));
    }
    // With no starting numbers the VOID box clears every mark.
    TCardOwner empty;
    Click(empty, Qt::LeftButton, CellPoint(1));
    Click(empty, Qt::RightButton, CellPoint(2));
    Click(empty, Qt::LeftButton, VoidPoint);
    EXPECT_EQ(Numbers(*empty.Card), std::vector<int16_t>(7, 0));
    EXPECT_TRUE(SameImage(Grab(empty), Unmarked()));
    EXPECT_TRUE(boxes.Events().empty());
}

TEST(LotteryCardNumbers, SetNumbersReplacesStartAndMarks) {
    TScriptedMessageBoxes boxes;
    const int16_t first[7] = {1, 2, 3, 4, 5, 6, 7};
    TCardOwner owner(first);
    const int16_t next[7] = {8, 15, 22, 29, 36, 43, 0};
    owner.Card->SetNumbers(next);
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{8, 15, 22, 29, 36, 43, 0}));
    QImage expected = Unmarked();
    for (int number : next) {
        if (number != 0) {
            AddStroke(expected, number, QColor(0, 0, 0));
        }
    }
    const QImage grabbed = Grab(owner);
    EXPECT_TRUE(SameImage(grabbed, expected)); // six black strokes, no green one
    // The new numbers are the starting numbers now.
    Click(owner, Qt::LeftButton, CellPoint(8));
    Click(owner, Qt::LeftButton, VoidPoint);
    EXPECT_EQ(Numbers(*owner.Card), (std::vector<int16_t>{8, 15, 22, 29, 36, 43, 0}));
    EXPECT_TRUE(SameImage(Grab(owner), grabbed));
    EXPECT_TRUE(boxes.Events().empty());
}

} // namespace
} // namespace numbora
