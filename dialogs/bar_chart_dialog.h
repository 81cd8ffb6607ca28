#pragma once

// "Numbora - Bar Chart of Lottery Results": how often each number was drawn, as the bars of a
// TBarChart above two summary lines and the Done button. The chart is drawn once, when the
// dialog is set up; every paint copies its picture.

#include "widgets/bar_chart.h"
#include "widgets/dialog_plus.h"

#include <cstdint>
#include <memory>

class QLabel;

namespace numbora {

class TBarChartDialog : public TDialogPlus {
    Q_OBJECT

public:
    static constexpr int TemplateId = 15000;
    static constexpr int ControlDone = 55;
    static constexpr int ControlLine1 = 15001;
    static constexpr int ControlLine2 = 15002;

    // Neither the `count` values nor the two lines (each may be null) are copied: they must
    // outlive the modal run.
    TBarChartDialog(QWidget* parent, int templateId, const int16_t* values, int16_t count,
                    const char* captionText1, const char* captionText2);
    ~TBarChartDialog() override;

    // Null until set-up, and when no chart could be made.
    const TBarChart* GetChart() const { return Chart.get(); }

protected:
    void SetupWindow() override;
    void Command(int id) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const int16_t* Values;
    int16_t Count;
    const char* CaptionText1;
    const char* CaptionText2;
    std::unique_ptr<TBarChart> Chart;
    QLabel* Line1;
    QLabel* Line2;
};

} // namespace numbora
