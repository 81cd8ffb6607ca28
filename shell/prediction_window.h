#pragma once

// The small "Prediction" window over the main window's picture. It shows the six proposed
// numbers, as a marked playslip (card mode, 120) or as large figures in two rows of three
// (numbers mode, 122), through a pointer to the main window's numbers, never a copy.
//
// It is a child of the main window with its own frame and title bar: the user can drag it
// about inside the main window by the title bar, but cannot resize or close it. It reacts to
// no click on its contents.

#include "widgets/lottery_card.h"

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace numbora {

class TPredictionWindow : public QWidget {
public:
    static constexpr int16_t CardMode = 120;
    static constexpr int16_t NumbersMode = 122;

    // `numbers` points at seven numbers (six, then a bonus place that stays 0) owned by the
    // caller, which outlive this window.
    TPredictionWindow(QWidget* parent, int16_t mode, const int16_t* numbers);
    ~TPredictionWindow() override;

    // Lays the window out for its mode and shows it centred over its parent.
    void SetupWindow();

    void SetMode(int16_t mode);
    // Points at new numbers: the card redraws its marks at once, the figures repaint.
    void SetNumbers(const int16_t* numbers);

    int16_t GetMode() const { return Mode; }
    // The area inside the frame and title bar, where the card or the figures are drawn.
    QWidget* GetClient() const { return Client; }
    TLotteryCard* GetCard() const { return Card.get(); }
    const QFont* GetFont() const { return Font.get(); }
    // The title bar in this window's coordinates.
    QRect TitleBarRect() const;

    // The font of the numbers mode: a bold roman face whose character cell is 48 pixels high.
    static QFont NumbersFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class TClient;
    friend class TClient;

    void LayOut();
    void PaintClient(QPainter& painter);
    void DrawNumbers(QPainter& painter);
    int FrameWidth() const;
    int TitleHeight() const;

    const int16_t* Numbers;
    int16_t Mode;
    std::unique_ptr<TLotteryCard> Card;
    std::unique_ptr<QFont> Font;
    QWidget* Client = nullptr; // a child of this window
    bool Dragging = false;
    QPoint DragOffset;
};

} // namespace numbora
