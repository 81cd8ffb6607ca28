#include "widgets/position_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace numbora {
namespace {

QRect ScreenOf(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
}

// The whole window rectangle (frame and caption included) in screen coordinates.
QRect WindowRect(const QWidget* window) {
    if (window->isWindow()) {
        return window->frameGeometry();
    }
    return {window->mapToGlobal(QPoint(0, 0)), window->size()};
}

// The window that a placement is relative to: a dialog's or frame's owner window, a child
// window's parent.
const QWidget* ParentOf(const QWidget* window) {
    const QWidget* parent = window->parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    return window->isWindow() ? parent->window() : parent;
}

// Moves the whole window rectangle to (x, y) with size w x h; a top-level window's frame
// takes its share of the size. Child coordinates are relative to the parent.
void MoveWindow(QWidget* window, int x, int y, int w, int h) {
    if (window->isWindow()) {
        const QRect frame = window->frameGeometry();
        const int frameWidth = frame.width() - window->width();
        const int frameHeight = frame.height() - window->height();
        window->resize(std::max(0, w - frameWidth), std::max(0, h - frameHeight));
        window->move(x, y);
    } else {
        window->setGeometry(x, y, w, h);
    }
    window->update();
}

} // namespace

TPositionWindow::TPositionWindow(QWidget* window, int16_t position) {
    if (window == nullptr) {
        return;
    }
    if (position & CentreWindow) {
        Centre(window);
    }
    if (position & FullWidth) {
        StretchWidth(window);
    }
    if (position & FullHeight) {
        StretchHeight(window);
    }
}

void TPositionWindow::Centre(QWidget* window) {
    const QRect own = WindowRect(window);
    int w = own.width();
    int h = own.height();
    const QRect screen = ScreenOf(window);
    const int sw = screen.width();
    const int sh = screen.height();
    // Screen coordinates are taken from the screen's own corner.
    int pw = sw;
    int ph = sh;
    int px = 0;
    int py = 0;
    if (const QWidget* parent = ParentOf(window)) {
        const QRect parentRect = WindowRect(parent);
        pw = parentRect.width();
        ph = parentRect.height();
        px = parentRect.x() - screen.x();
        py = parentRect.y() - screen.y();
    }
    w = std::min(w, sw);
    h = std::min(h, sh);
    int x = (pw - w) / 2;
    int y = (ph - h) / 2;
    const bool topLevel = window->isWindow();
    if (topLevel) {
        x += px;
        y += py;
    }
    if (x < 0 || y < 0 || x + w > sw || y + h > sh) {
        x = (sw - w) / 2;
        y = (sh - h) / 2;
    }
    if (topLevel) {
        x += screen.x();
        y += screen.y();
    }
    MoveWindow(window, x, y, w, h);
}

void TPositionWindow::StretchWidth(QWidget* window) {
    const QRect screen = ScreenOf(window);
    const QWidget* parent = ParentOf(window);
    const int width = parent != nullptr ? parent->width() : screen.width();
    if (window->isWindow()) {
        const QRect own = WindowRect(window).translated(-screen.topLeft());
        // The height becomes the bottom coordinate, so the top edge stays where it was.
        MoveWindow(window, screen.x(), screen.y() + own.top(), width, own.y() + own.height());
    } else {
        const QRect own = window->geometry();
        MoveWindow(window, 0, own.top(), width, own.y() + own.height());
    }
}

void TPositionWindow::StretchHeight(QWidget* window) {
    const QRect screen = ScreenOf(window);
    const QWidget* parent = ParentOf(window);
    const int height = parent != nullptr ? parent->height() : screen.height();
    if (window->isWindow()) {
        const QRect own = WindowRect(window).translated(-screen.topLeft());
        MoveWindow(window, screen.x() + own.left(), screen.y(), own.x() + own.width(), height);
    } else {
        const QRect own = window->geometry();
        MoveWindow(window, own.left(), 0, own.x() + own.width(), height);
    }
}

} // namespace numbora
