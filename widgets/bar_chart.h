#pragma once

// A chart of coloured bars, one per value, with a value axis on the left and a numbered axis
// along the baseline. The whole chart is drawn once, when it is made, into an off-screen
// picture of its area's size; painting only copies that picture into the window.

#include "widgets/scale.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace numbora {

class TBarChart {
public:
    // Bar i is drawn in BarColours[i mod 7], whether or not the bars before it were drawn.
    static constexpr std::array<QColor, 7> BarColours = {
        QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),     QColor(255, 255, 0),
        QColor(0, 255, 255), QColor(255, 0, 255), QColor(128, 128, 128),
    };

    // Draws the chart of `count` values (none negative) for `window`, whose font writes the
    // labels, into a picture the size of `area` (the place in the window's client area).
    // The values are not kept.
    TBarChart(QWidget* window, QRect area, const int16_t* values, int16_t count);
    TBarChart(const TBarChart&) = delete;
    TBarChart& operator=(const TBarChart&) = delete;
    ~TBarChart();

    // Called from the window's paint handler: copies the picture to the area's corner.
    void Paint(QPainter& painter) const;

    // The distance between two value labels for a chart whose highest value is `highest`,
    // so that there are never more than six of them: 1, 2, 5, 10, 20, 50 and so on.
    static int32_t ValueStep(int32_t highest);
    // The values the value axis labels: 0, then every step up to `highest`.
    static std::vector<int32_t> ValueLabels(int32_t highest);

    QRect GetArea() const { return Area; }
    // The finished picture, or null when none could be made.
    const QImage* GetBitmap() const { return Bitmap.get(); }
    // Bar index to horizontal pixel and value to vertical pixel, in picture coordinates;
    // null while the picture holds only the empty frame.
    const TScale* GetXScale() const { return XScale.get(); }
    const TScale* GetYScale() const { return YScale.get(); }

private:
    void DrawAxes(QPainter& painter, int32_t highest, int16_t count) const;

    QWidget* Window;
    QRect Area;
    std::unique_ptr<QImage> Bitmap;
    std::unique_ptr<TScale> XScale;
    std::unique_ptr<TScale> YScale;
};

} // namespace numbora
