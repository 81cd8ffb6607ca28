// The pictures as the program loads them: sizes, real palette depths, and a playslip whose
// cells and VOID box lie where the card's hit test and marks expect them.

#include <QFile>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

struct TPictureCase {
    const char* Name;
    int Width;
    int Height;
    int Colours;  // exact size of the palette
    int BitDepth; // bits per pixel stored in the file
};

const TPictureCase Pictures[] = {
    {"10001", 32, 32, 16, 4},   {"10004", 64, 64, 16, 4},    {"10011", 98, 255, 16, 4},
    {"10012", 500, 375, 16, 4}, {"10013", 500, 375, 256, 8}, {"1051", 63, 39, 16, 4},
    {"1052", 63, 39, 16, 4},    {"1053", 63, 39, 16, 4},     {"1054", 63, 39, 16, 4},
    {"1055", 63, 39, 16, 4},    {"3051", 63, 39, 16, 4},     {"3052", 63, 39, 16, 4},
    {"3053", 63, 39, 16, 4},    {"3054", 63, 39, 16, 4},     {"3055", 63, 39, 16, 4},
    {"5051", 63, 39, 16, 4},    {"5052", 63, 39, 16, 4},     {"5053", 63, 39, 16, 4},
    {"5054", 63, 39, 16, 4},    {"5055", 63, 39, 16, 4},
};

QString PicturePath(const char* name) {
    return QStringLiteral(":/art/%1.png").arg(QString::fromLatin1(name));
}

TEST(ArtPictures, LoadWithTheirSizeAndPalette) {
    for (const TPictureCase& c : Pictures) {
        SCOPED_TRACE(c.Name);
        const QImage image(PicturePath(c.Name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.Width);
        EXPECT_EQ(image.height(), c.Height);
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_EQ(image.colorCount(), c.Colours);
    }
}

// The file itself must be a palette PNG of the stated depth, not an 8-bit file that happens to
// use few colours: the program chooses between the two backgrounds by their depth.
TEST(ArtPictures, AreStoredAsPalettePngsOfTheirDepth) {
    for (const TPictureCase& c : Pictures) {
        SCOPED_TRACE(c.Name);
        QFile file(PicturePath(c.Name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(33);
        ASSERT_EQ(head.size(), 33);
        EXPECT_EQ(head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(head.mid(12, 4), QByteArray("IHDR"));
        EXPECT_EQ(static_cast<int>(head[24]), c.BitDepth);
        EXPECT_EQ(static_cast<int>(head[25]), 3); // colour type: palette
    }
}

// Cell of number n as the card computes it: left 17c + 8, top 21r + 24, 13 x 15 pixels.
QRect CellRect(int number) {
    const int c = (number - 1) % 5;
    const int r = (number - 1) / 5;
    return QRect(17 * c + 8, 21 * r + 24, 13, 15);
}

const QRect VoidBox(79, 238, 8, 14);

bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

class TPlayslip : public testing::Test {
protected:
    void SetUp() override {
        Slip = QImage(PicturePath("10011")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(Slip.size(), QSize(98, 255));
    }
    // Every pixel on the rectangle's edge is printed (not paper white).
    void ExpectFramed(const QRect& r) const {
        for (int x = r.left(); x <= r.right(); ++x) {
            EXPECT_FALSE(IsWhite(Slip, x, r.top())) << x << "," << r.top();
            EXPECT_FALSE(IsWhite(Slip, x, r.bottom())) << x << "," << r.bottom();
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            EXPECT_FALSE(IsWhite(Slip, r.left(), y)) << r.left() << "," << y;
            EXPECT_FALSE(IsWhite(Slip, r.right(), y)) << r.right() << "," << y;
        }
    }
    QImage Slip;
};

// A mark is a 2-pixel stroke down x = 17c + 14 from the cell's top to 2 pixels below it. Whichever
// way a pen of width 2 rounds (columns 13-14 or 14-15 of the cell's pitch), it must run inside
// the cell, framed by the cell's own edges, over paper and the number's print only, so a black
// stroke always shows.
TEST_F(TPlayslip, EveryCellIsFramedWithItsStrokeOnPaperAndPrint) {
    const QRgb ink = Slip.pixel(CellRect(1).topLeft());
    for (int n = 1; n <= 49; ++n) {
        SCOPED_TRACE(n);
        const QRect cell = CellRect(n);
        ExpectFramed(cell);
        const int strokeX = 17 * ((n - 1) % 5) + 14;
        int print = 0;
        for (int x = strokeX - 1; x <= strokeX + 1; ++x) {
            for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
                const bool paper = IsWhite(Slip, x, y);
                EXPECT_TRUE(paper || Slip.pixel(x, y) == ink) << x << "," << y;
                print += paper ? 0 : 1;
            }
        }
        // The number is printed where the stroke runs.
        EXPECT_GT(print, 0);
        // Just outside the frame lies the panel, not more paper of the cell.
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            EXPECT_FALSE(IsWhite(Slip, cell.left() - 1, y)) << y;
            EXPECT_FALSE(IsWhite(Slip, cell.right() + 1, y)) << y;
        }
    }
}

TEST_F(TPlayslip, VoidBoxIsAWhiteBoxAtItsPlace) {
    ExpectFramed(VoidBox);
    for (int x = VoidBox.left() + 1; x < VoidBox.right(); ++x) {
        for (int y = VoidBox.top() + 1; y < VoidBox.bottom(); ++y) {
            EXPECT_TRUE(IsWhite(Slip, x, y)) << x << "," << y;
        }
    }
}

// The fifth place of the last row, right of 49, holds no cell: clicks there do nothing, so the
// picture must not invite them.
TEST_F(TPlayslip, NoCellRightOfFortyNine) {
    const QRect place(17 * 4 + 8, 21 * 9 + 24, 13, 15);
    for (int x = place.left(); x <= place.right(); ++x) {
        for (int y = place.top(); y <= place.bottom(); ++y) {
            EXPECT_FALSE(IsWhite(Slip, x, y)) << x << "," << y;
        }
    }
}

} // namespace
