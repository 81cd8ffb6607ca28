#include "dialogs/bar_chart_dialog.h"

#include "platform/resource_ids.h"

#include <QLabel>
#include <QPainter>

namespace numbora {

TBarChartDialog::TBarChartDialog(QWidget* parent, int templateId, const int16_t* values,
                                 int16_t count, const char* captionText1, const char* captionText2)
    : TDialogPlus(parent, templateId, CentreWindow), Values(values), Count(count),
      CaptionText1(captionText1), CaptionText2(captionText2),
      Line1(ControlAs<QLabel>(ControlLine1)), Line2(ControlAs<QLabel>(ControlLine2)) {}

TBarChartDialog::~TBarChartDialog() = default;

void TBarChartDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    if (CaptionText1 != nullptr && Line1 != nullptr) {
        Line1->setText(QString::fromLocal8Bit(CaptionText1));
    }
    if (CaptionText2 != nullptr && Line2 != nullptr) {
        Line2->setText(QString::fromLocal8Bit(CaptionText2));
    }
    // The 100 pixels under the chart hold the two lines and the button.
    const QRect area = rect().adjusted(10, 10, -10, -100);
    Chart = std::make_unique<TBarChart>(this, area, Values, Count);
}

void TBarChartDialog::Command(int id) {
    if (id == ControlDone) {
        CloseWindow(IdCancel);
        return;
    }
    TDialogPlus::Command(id);
}

void TBarChartDialog::paintEvent(QPaintEvent* event) {
    TDialogPlus::paintEvent(event);
    if (Chart) {
        QPainter painter(this);
        Chart->Paint(painter);
    }
}

} // namespace numbora
