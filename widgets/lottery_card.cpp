#include "widgets/lottery_card.h"

#include "platform/core/message_box.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace numbora {
namespace {

constexpr int PictureWidth = 98;
constexpr int PictureHeight = 255;
const QRect VoidBox(QPoint(79, 238), QPoint(86, 251));

bool IsCardNumber(int16_t number) {
    return number >= 1 && number <= 49;
}

} // namespace

TLotteryCard::TLotteryCard(QWidget* owner, QPoint origin, const int16_t* numbers)
    : Owner(owner), Picture(QStringLiteral(":/art/10011.png")), Origin(origin) {
    if (numbers != nullptr) {
        std::copy(numbers, numbers + Places, StartNumbers);
        std::copy(numbers, numbers + Places, Current);
    }
    // What the owner shows of the card before the first stroke: the picture and the marks of
    // the starting numbers, as a full Draw would put them.
    if (Picture.isNull()) {
        Surface = QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
        Surface.fill(Qt::white);
    } else {
        Surface = Picture.convertToFormat(QImage::Format_RGB32);
    }
    QPainter painter(&Surface);
    for (int place = 0; place < Places; ++place) {
        if (IsCardNumber(Current[place])) {
            painter.fillRect(MarkRect(Current[place]),
                             place == BonusPlace ? BonusColour() : NumberColour());
        }
    }
}

void TLotteryCard::Draw(QPainter& painter) const {
    painter.drawImage(Origin, Surface);
}

void TLotteryCard::SetNumbers(const int16_t* numbers) {
    for (int16_t number : Current) {
        EraseMark(number);
    }
    for (int place = 0; place < Places; ++place) {
        StartNumbers[place] = numbers[place];
        Current[place] = numbers[place];
        DrawMark(Current[place], place == BonusPlace ? BonusColour() : NumberColour());
    }
}

void TLotteryCard::GetNumbers(int16_t* numbers) const {
    std::copy(Current, Current + Places, numbers);
}

QSize TLotteryCard::GetSize() const {
    return Picture.isNull() ? Surface.size() : Picture.size();
}

int16_t TLotteryCard::NumberClicked(QPoint point) {
    const int16_t hit = HitTest(point - Origin);
    if (hit == VoidBoxHit) {
        Restore();
        return 0;
    }
    return hit;
}

void TLotteryCard::MarkNumber(QPoint point) {
    const int16_t number = NumberClicked(point);
    if (number == 0) {
        return;
    }
    if (number == Current[BonusPlace]) {
        MessageBeep(TIcon::Exclamation);
        return;
    }
    for (int place = 0; place < BonusPlace; ++place) {
        if (Current[place] == number) {
            Current[place] = 0;
            EraseMark(number);
            return;
        }
    }
    for (int place = 0; place < BonusPlace; ++place) {
        if (Current[place] == 0) {
            Current[place] = number;
            DrawMark(number, NumberColour());
            return;
        }
    }
    MessageBeep(TIcon::Exclamation);
}

void TLotteryCard::MarkBonus(QPoint point) {
    const int16_t number = NumberClicked(point);
    if (number == 0) {
        return;
    }
    if (std::find(Current, Current + BonusPlace, number) != Current + BonusPlace) {
        MessageBeep(TIcon::Exclamation);
        return;
    }
    if (Current[BonusPlace] == number) {
        Current[BonusPlace] = 0;
        EraseMark(number);
    } else if (Current[BonusPlace] != 0) {
        // The bonus must be unmarked before another one is chosen.
        MessageBeep(TIcon::Exclamation);
    } else {
        Current[BonusPlace] = number;
        DrawMark(number, BonusColour());
    }
}

void TLotteryCard::Restore() {
    // All stale strokes go first: a starting number may sit in another place now, and
    // erasing place by place would wipe a stroke that the same pass had just drawn.
    bool changed[Places] = {};
    for (int place = 0; place < Places; ++place) {
        changed[place] = Current[place] != StartNumbers[place];
        if (changed[place]) {
            EraseMark(Current[place]);
        }
    }
    for (int place = 0; place < Places; ++place) {
        if (changed[place]) {
            Current[place] = StartNumbers[place];
            DrawMark(Current[place], place == BonusPlace ? BonusColour() : NumberColour());
        }
    }
}

int16_t TLotteryCard::HitTest(QPoint point) {
    for (int16_t number = 1; number <= 49; ++number) {
        if (CellRect(number).contains(point)) {
            return number;
        }
    }
    return VoidBox.contains(point) ? VoidBoxHit : 0;
}

QRect TLotteryCard::CellRect(int16_t number) {
    const int column = (number - 1) % 5;
    const int row = (number - 1) / 5;
    // QRect's right and bottom are the last pixels inside: 17c + 20 and 21r + 38.
    return QRect(QPoint(17 * column + 8, 21 * row + 24), QPoint(17 * column + 20, 21 * row + 38));
}

QRect TLotteryCard::MarkRect(int16_t number) {
    const int column = (number - 1) % 5;
    const int row = (number - 1) / 5;
    // A pen two pixels wide centred on x = 17c + 14 covers the columns left and right of that
    // line; the stroke runs from the top of the cell down to y = 21r + 41, end point excluded.
    const int x = 17 * column + 14;
    const int top = 21 * row + 24;
    const int bottom = 21 * row + 41;
    return QRect(x - 1, top, 2, bottom - top);
}

QRect TLotteryCard::EraseRect(int16_t number) {
    return CellRect(number).adjusted(-2, -2, 3, 3);
}

void TLotteryCard::DrawMark(int16_t number, QColor colour) {
    if (!IsCardNumber(number)) {
        return;
    }
    {
        QPainter painter(&Surface);
        painter.fillRect(MarkRect(number), colour);
    }
    ShowNow(MarkRect(number));
}

void TLotteryCard::EraseMark(int16_t number) {
    if (!IsCardNumber(number) || Picture.isNull()) {
        return;
    }
    const QRect area = EraseRect(number);
    {
        QPainter painter(&Surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), Picture, area);
    }
    ShowNow(area);
}

void TLotteryCard::ShowNow(const QRect& pictureArea) {
    if (Owner != nullptr && Owner->isVisible()) {
        Owner->repaint(pictureArea.translated(Origin));
    }
}

} // namespace numbora
