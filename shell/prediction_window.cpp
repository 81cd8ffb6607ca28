/*
 * Shows six numbers in a small captioned window, either as large figures in a grid of three by two
 * or on a lottery card, as the mode chooses. SetupWindow and SetMode both go through LayOut, which
 * builds the font or the card, sizes the window around it and shows it. The inner client widget
 * sends its paints back to PaintClient, while the outer window paints its own caption and handles
 * dragging. The numbers are kept as a pointer and not copied, so the caller's array must outlive
 * its use here.
 */
#include "shell/prediction_window.h"

#include "widgets/position_window.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace numbora {

// The inside of the window: forwards its paints and swallows every click.
class TPredictionWindow::TClient : public QWidget {
public:
    explicit TClient(TPredictionWindow* window) : QWidget(window), Window(window) {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Window->PaintClient(painter);
    }
    // A mouse event that a widget does not accept goes on to its parent, so without these three a
    // click on the numbers would reach the window's own drag handlers.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    TPredictionWindow* Window;
};

// Neither lays out nor shows anything: SetupWindow or SetMode has to follow. Client is a Qt child,
// so the window deletes it.
TPredictionWindow::TPredictionWindow(QWidget* parent, int16_t mode, const int16_t* numbers)
    : QWidget(parent), Numbers(numbers), Mode(mode) {
    setWindowTitle(QStringLiteral("Prediction"));
    Client = new TClient(this);
}

TPredictionWindow::~TPredictionWindow() = default;

void TPredictionWindow::SetupWindow() {
    LayOut();
}

void TPredictionWindow::SetMode(int16_t mode) {
    Mode = mode;
    LayOut();
    Client->update();
}

// Changes the numbers without a new layout, so the window keeps its place. A null pointer leaves
// an existing card as it was, but empties the grid of figures at the next paint.
void TPredictionWindow::SetNumbers(const int16_t* numbers) {
    Numbers = numbers;
    if (Mode != NumbersMode) {
        if (Card != nullptr && Numbers != nullptr) {
            Card->SetNumbers(Numbers);
        }
    } else {
        Client->update();
    }
}

QFont TPredictionWindow::NumbersFont() {
    // A font asked for by the height of its character cell, 48 pixels: the largest size of
    // the face whose cell is not taller than that.
    constexpr int CellHeight = 48;
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif, QFont::PreferQuality);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // A cell is often taller than the pixel size asked for, so the search starts at 48 and steps
    // down to the first fit. If nothing fits, the font stays at 2 pixels, the last size tried.
    for (int pixels = CellHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= CellHeight) {
            break;
        }
    }
    return font;
}

void TPredictionWindow::LayOut() {
    // Only the object of the current mode exists after this, and the old card is gone before a new
    // one is built on the same client.
    Card.reset();
    Font.reset();

    QSize client;
    if (Mode == NumbersMode) {
        Font = std::make_unique<QFont>(NumbersFont());
        const QFontMetrics metrics(*Font);
        const int w = metrics.horizontalAdvance(QStringLiteral("49"));
        const int h = metrics.height();
        // Three columns two "49"s wide, two rows with room to spare.
        client = QSize(6 * w, 2 * h + (2 * h) / 3);
    } else {
        Card = std::make_unique<TLotteryCard>(Client, QPoint(0, 0), Numbers);
        client = Card->GetSize();
    }

    // Hidden while it changes, so that no half-finished size or position is seen. The show at the
    // end also brings up a window that was hidden before the call.
    hide();
    const int frame = FrameWidth();
    Client->setGeometry(frame, frame + TitleHeight(), client.width(), client.height());
    resize(client.width() + 2 * frame, client.height() + TitleHeight() + 2 * frame);
    TPositionWindow(this, CentreWindow);
    show();
}

void TPredictionWindow::PaintClient(QPainter& painter) {
    if (Mode == NumbersMode) {
        DrawNumbers(painter);
    } else if (Card != nullptr) {
        Card->Draw(painter);
    }
}

void TPredictionWindow::DrawNumbers(QPainter& painter) {
    if (Numbers == nullptr) {
        return;
    }
    if (Font != nullptr) {
        painter.setFont(*Font);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const QColor text = palette().color(QPalette::WindowText);
    const QColor background = palette().color(QPalette::Window);
    const int cellWidth = Client->width() / 3;
    const int cellHeight = Client->height() / 2;
    painter.setPen(text);
    for (int place = 0; place < 6; ++place) {
        // Places run left to right, then down: place 4 falls in column 1, row 1. In a client 128
        // high with 48-pixel text its top is 64 + 32 - 24 = 72.
        const int column = place % 3;
        const int row = place / 3;
        const QString figure = QString::number(Numbers[place]);
        const int textWidth = metrics.horizontalAdvance(figure);
        const int textHeight = metrics.height();
        const int x = column * cellWidth + cellWidth / 2 - textWidth / 2;
        const int y = row * cellHeight + cellHeight / 2 - textHeight / 2;
        // Each figure on a box of the window's colour, as opaque text is drawn.
        painter.fillRect(QRect(x, y, textWidth, textHeight), background);
        // drawText takes the baseline, not the top of the text, hence the added ascent.
        painter.drawText(QPoint(x, y + metrics.ascent()), figure);
    }
}

int TPredictionWindow::FrameWidth() const {
    return 1;
}

int TPredictionWindow::TitleHeight() const {
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

// LayOut puts the client directly below this strip using the same two measures, so they must stay
// in step.
QRect TPredictionWindow::TitleBarRect() const {
    const int frame = FrameWidth();
    return QRect(frame, frame, width() - 2 * frame, TitleHeight());
}

void TPredictionWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The style rounds the title bar's corners; the window itself is square, so the main
    // window's picture must not show through them.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Shadow));
    // A one-pixel outline extends one pixel past the rectangle's width and height, so it is shrunk
    // to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // A caption and nothing else: no system menu, no minimize, maximize or close button.
    QStyleOptionTitleBar title;
    title.initFrom(this);
    title.rect = TitleBarRect();
    title.text = windowTitle();
    title.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    title.titleBarState = Qt::WindowActive;
    // Set by hand because initFrom copies the real activation state, and the caption is to look
    // active at all times.
    title.state |= QStyle::State_Active;
    title.subControls = QStyle::SC_TitleBarLabel;
    title.activeSubControls = QStyle::SC_None;
    style()->drawComplexControl(QStyle::CC_TitleBar, &title, &painter, this);
}

void TPredictionWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && TitleBarRect().contains(event->position().toPoint())) {
        Dragging = true;
        // Remembers which point of the window was grabbed, so that it stays under the pointer
        // during the drag.
        DragOffset = event->position().toPoint();
    }
}

void TPredictionWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!Dragging || parentWidget() == nullptr) {
        return;
    }
    // The window stays inside the main window.
    QPoint to = mapToParent(event->position().toPoint()) - DragOffset;
    const QSize room = parentWidget()->size() - size();
    // In a parent 640 wide, a window 290 wide can have x from 0 to 350. The inner max keeps the
    // upper bound from going negative when the window is larger than its parent, since std::clamp
    // needs ordered bounds; the window then stays at 0.
    to.setX(std::clamp(to.x(), 0, std::max(0, room.width())));
    to.setY(std::clamp(to.y(), 0, std::max(0, room.height())));
    move(to);
}

void TPredictionWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        Dragging = false;
    }
}

} // namespace numbora
