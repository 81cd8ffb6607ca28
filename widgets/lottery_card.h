#pragma once

// One board of a lottery playslip drawn into a window, on which numbers are marked with the
// mouse the way a player strikes them through with a pen: up to six numbers (left button)
// and one bonus number (right button).
//
// The card draws into its owner at once whenever something changes. It keeps the pixels it
// has put on the owner in `Surface` and has the owner repaint the changed area straight
// away; the owner's paint handler only calls Draw, so what shows is always the picture with
// the strokes the card last drew on it.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

class QPainter;
class QWidget;

namespace numbora {

class TLotteryCard {
public:
    static constexpr int16_t VoidBoxHit = 50;
    static constexpr int Places = 7; // six numbers, then the bonus
    static constexpr int BonusPlace = 6;

    // `numbers` points at seven numbers (six places, then the bonus; 0 = empty) or is null
    // for an empty card. Draws nothing yet.
    TLotteryCard(QWidget* owner, QPoint origin, const int16_t* numbers = nullptr);
    TLotteryCard(const TLotteryCard&) = delete;
    TLotteryCard& operator=(const TLotteryCard&) = delete;

    // Called from the owner's paint handler: puts the picture with its marks at `Origin`.
    void Draw(QPainter& painter) const;

    // Replaces both the starting and the current numbers with the seven at `numbers`,
    // erasing the old marks and drawing the new ones.
    void SetNumbers(const int16_t* numbers);
    void GetNumbers(int16_t* numbers) const;
    QSize GetSize() const;
    QPoint GetOrigin() const { return Origin; }

    // Left and right clicks, with the point in the owner's client coordinates.
    void MarkNumber(QPoint point);
    void MarkBonus(QPoint point);
    // Back to the starting numbers.
    void Restore();

    // In picture coordinates: 1 to 49 for a number cell, VoidBoxHit for the VOID box,
    // 0 for anything else.
    static int16_t HitTest(QPoint point);
    // The cell of a number from 1 to 49, right and bottom edges excluded from the cell.
    static QRect CellRect(int16_t number);
    // The pixels of a number's stroke, in picture coordinates.
    static QRect MarkRect(int16_t number);
    // The area EraseMark restores: the cell widened by two pixels, plus one to the right and
    // below, so it covers the whole stroke.
    static QRect EraseRect(int16_t number);

    // Draws or erases one stroke; 0, or anything that is no number of the card, draws nothing.
    void DrawMark(int16_t number, QColor colour);
    void EraseMark(int16_t number);

    static QColor NumberColour() { return QColor(0, 0, 0); }
    static QColor BonusColour() { return QColor(0, 255, 0); }

private:
    // The number cell under a click at `point`, or 0: for no cell, and for the VOID box,
    // which it has answered by restoring the starting numbers.
    int16_t NumberClicked(QPoint point);
    void ShowNow(const QRect& pictureArea);

    QWidget* Owner;
    int16_t StartNumbers[Places] = {};
    int16_t Current[Places] = {};
    QImage Picture;
    QImage Surface;
    QPoint Origin;
};

} // namespace numbora
