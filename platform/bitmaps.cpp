/*
 * Finds pictures in the resources by number and reports the screen's colour depth, which a value
 * held for the whole process can replace.
 */
#include "platform/bitmaps.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace numbora {
namespace {

// While set, this wins over the real screen for every widget, until it is overridden again with
// nothing.
std::optional<int> DepthOverride;

QString BitmapPath(int id) {
    return QStringLiteral(":/art/%1.png").arg(id);
}

} // namespace

bool HasBitmap(int id) {
    return QFile::exists(BitmapPath(id));
}

QImage LoadBitmapImage(int id) {
    if (!HasBitmap(id)) {
        return {};
    }
    return QImage(BitmapPath(id));
}

QPixmap LoadBitmap(int id) {
    const QImage image = LoadBitmapImage(id);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

int ScreenColourDepth(const QWidget* widget) {
    if (DepthOverride) {
        return *DepthOverride;
    }
    const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    // Without a screen to ask, 24 bits are assumed.
    return screen != nullptr ? screen->depth() : 24;
}

void OverrideScreenColourDepth(std::optional<int> bitsPerPixel) {
    DepthOverride = bitsPerPixel;
}

} // namespace numbora
