#include "dialogs/card_layout.h"

#include "platform/template_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace numbora {
namespace {

// Gaps in dialog units: between the card and the controls beside it, between the card and
// the texts below it, and under the card to the dialog's edge.
constexpr int GapBeside = 4;
constexpr int GapBelow = 5;
constexpr int MarginUnderCard = 6;
// The least margin kept between a control and the dialog's right and bottom edges.
constexpr int MarginRight = 4;
constexpr int MarginBottom = 3;
// The room the window's icon and buttons take in the title bar, in title-bar heights.
constexpr int CaptionButtons = 6;

} // namespace

void FitAroundCard(TTemplateDialog& dialog, const QRect& card, const QString& caption) {
    const TDialogTemplate& layout = dialog.GetTemplate();
    const QRect gaps = dialog.ToPixels(QRect(0, 0, GapBeside, GapBelow));
    const QRect margins = dialog.ToPixels(QRect(0, 0, MarginRight, MarginBottom));
    const int marginUnderCard = dialog.ToPixels(QRect(0, 0, 0, MarginUnderCard)).height();
    const QSize designed = dialog.ToPixels(layout.Rect).size();

    std::vector<QWidget*> beside;
    std::vector<QWidget*> below;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        (child->x() < card.center().x() ? below : beside).push_back(child);
    }

    int shiftRight = 0;
    for (const QWidget* control : beside) {
        if (control->geometry().intersects(card.adjusted(0, 0, gaps.width(), 0))) {
            shiftRight = std::max(shiftRight, card.right() + 1 + gaps.width() - control->x());
        }
    }
    int shiftDown = 0;
    for (const QWidget* control : below) {
        shiftDown = std::max(shiftDown, card.bottom() + 1 + gaps.height() - control->y());
    }

    // The margins the template keeps right of and under its controls.
    int right = 0;
    int bottom = 0;
    for (QWidget* control : beside) {
        control->move(control->pos() + QPoint(shiftRight, 0));
        right = std::max(right, control->geometry().right() + 1);
        bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    int templateRight = 0;
    int templateBottom = 0;
    for (const TControlTemplate& control : layout.Controls) {
        const QRect place = dialog.ToPixels(control.Rect);
        templateRight = std::max(templateRight, place.right() + 1);
        templateBottom = std::max(templateBottom, place.bottom() + 1);
    }
    const int marginRight = std::max(margins.width(), designed.width() - templateRight);
    const int marginBottom = std::max(margins.height(), designed.height() - templateBottom);

    int width = std::max({designed.width(), right + marginRight, card.right() + 1 + marginRight});
    // Wide enough for the caption beside the title bar's icon and buttons; the controls
    // beside the card then sit in the middle of the room right of it.
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    const int captionWidth =
        QFontMetrics(QApplication::font()).horizontalAdvance(caption) + CaptionButtons * titleBar;
    if (captionWidth > width) {
        for (QWidget* control : beside) {
            control->move(control->pos() + QPoint((captionWidth - width) / 2, 0));
        }
        width = captionWidth;
    }
    for (QWidget* control : below) {
        // Widened with the dialog, by as much on the right as the template keeps on the left.
        const int left = control->x();
        const int rightEdge = control->geometry().right() + 1;
        const int keepRight = std::max(0, designed.width() - rightEdge);
        control->setGeometry(left, control->y() + shiftDown, width - left - keepRight,
                             control->height());
        bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    const int height =
        std::max({designed.height(), bottom + marginBottom, card.bottom() + 1 + marginUnderCard});
    dialog.setFixedSize(width, height);
}

} // namespace numbora
