#include "widgets/bar_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace numbora {
namespace {

constexpr QColor White(255, 255, 255);
constexpr QColor Black(0, 0, 0);
constexpr int TickLength = 4;

// A rectangle as the old drawing call made it with a one-pixel pen: outlined and filled from
// (left, top) up to, but not including, (right, bottom), so that neighbouring bars share no
// pixel. (QPainter's drawRect would stroke one pixel further right and down.)
void DrawRectangle(QPainter& painter, int left, int top, int right, int bottom,
                   const QColor& fill) {
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Black);
    if (right - left > 2 && bottom - top > 2) {
        painter.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), fill);
    }
}

// A one-pixel line from `from` towards `to`, leaving out the end point, as the old line
// call drew it.
void DrawLine(QPainter& painter, QPoint from, QPoint to) {
    if (from == to) {
        return;
    }
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    painter.drawLine(from, to - step);
}

// `text` with its top-left corner at `corner`.
void DrawText(QPainter& painter, QPoint corner, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QRect(corner, QSize(metrics.horizontalAdvance(text), metrics.height())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, text);
}

} // namespace

TBarChart::TBarChart(QWidget* window, QRect area, const int16_t* values, int16_t count)
    : Window(window), Area(area) {
    const int w = Area.width();
    const int h = Area.height();
    if (w <= 0 || h <= 0) {
        return;
    }
    auto bitmap = std::make_unique<QImage>(w, h, QImage::Format_RGB32);
    if (bitmap->isNull()) {
        return;
    }
    Bitmap = std::move(bitmap);

    QPainter painter(Bitmap.get());
    painter.setFont(Window != nullptr ? Window->font() : QFont());
    painter.setPen(Black);
    DrawRectangle(painter, 0, 0, w, h, White);

    // Frequency counts are never negative: the value axis starts at 0 and shows at least 1.
    int32_t highest = 1;
    for (int16_t i = 0; values != nullptr && i < count; ++i) {
        highest = std::max<int32_t>(highest, values[i]);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(QString::number(highest));
    const int textHeight = metrics.height();

    XScale =
        std::make_unique<TScale>(0.0F, static_cast<float>(std::max<int16_t>(count, 0)),
                                 static_cast<int16_t>(textWidth + 7), static_cast<int16_t>(w - 5));
    YScale = std::make_unique<TScale>(0.0F, static_cast<float>(highest),
                                      static_cast<int16_t>(h - (textHeight + 4)),
                                      static_cast<int16_t>(textHeight));
    DrawAxes(painter, highest, count);

    const int y0 = YScale->Map(0.0F);
    for (int16_t i = 0; values != nullptr && i < count; ++i) {
        if (values[i] > 0) {
            DrawRectangle(painter, XScale->Map(i), YScale->Map(values[i]), XScale->Map(i + 1.0F),
                          y0, BarColours[static_cast<size_t>(i % 7)]);
        }
    }
}

TBarChart::~TBarChart() = default;

void TBarChart::DrawAxes(QPainter& painter, int32_t highest, int16_t count) const {
    painter.setBackgroundMode(Qt::TransparentMode);
    const int x0 = XScale->Map(0.0F);
    const int y0 = YScale->Map(0.0F);
    const int xEnd = XScale->Map(static_cast<float>(std::max<int16_t>(count, 0)));
    const int yTop = YScale->Map(static_cast<float>(highest));

    // The two axes, two pixels wide: up the left side, then along the baseline.
    painter.fillRect(QRect(QPoint(x0 - 1, yTop), QPoint(x0, y0)), Black);
    painter.fillRect(QRect(QPoint(x0 - 1, y0 - 1), QPoint(std::max(x0, xEnd), y0)), Black);

    painter.setPen(Black);
    const QFontMetrics metrics = painter.fontMetrics();
    // Every fifth bar is numbered under its middle.
    for (int n = 5; n <= count; n += 5) {
        const int xc = XScale->Map(static_cast<float>(n) - 0.5F);
        DrawLine(painter, QPoint(xc, y0), QPoint(xc, y0 + TickLength));
        const QString text = QString::number(n);
        DrawText(painter, QPoint(xc - metrics.horizontalAdvance(text) / 2, y0 + TickLength), text);
    }
    for (const int32_t v : ValueLabels(highest)) {
        const int yv = YScale->Map(static_cast<float>(v));
        DrawLine(painter, QPoint(x0, yv), QPoint(x0 - TickLength, yv));
        const QString text = QString::number(v);
        DrawText(
            painter,
            QPoint(x0 - TickLength - metrics.horizontalAdvance(text), yv - metrics.height() / 2),
            text);
    }
}

void TBarChart::Paint(QPainter& painter) const {
    if (Bitmap) {
        painter.drawImage(Area.topLeft(), *Bitmap);
    }
}

int32_t TBarChart::ValueStep(int32_t highest) {
    if (highest < 6) {
        return 1;
    }
    if (highest < 10) {
        return 2;
    }
    if (highest < 30) {
        return 5;
    }
    // From 30 up, each power of ten b gives b from 3b, 2b from 5b and 5b from 10b, and the
    // next power takes over at 30b: 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000...
    int64_t base = 10;
    for (;;) {
        if (highest < 5 * base) {
            return static_cast<int32_t>(base);
        }
        if (highest < 10 * base) {
            return static_cast<int32_t>(2 * base);
        }
        if (highest < 30 * base) {
            return static_cast<int32_t>(5 * base);
        }
        base *= 10;
    }
}

std::vector<int32_t> TBarChart::ValueLabels(int32_t highest) {
    std::vector<int32_t> labels;
    const int64_t step = ValueStep(highest);
    // In 64 bits, so that the last step past the highest value cannot wrap around.
    for (int64_t v = 0; v <= highest; v += step) {
        labels.push_back(static_cast<int32_t>(v));
    }
    return labels;
}

} // namespace numbora
