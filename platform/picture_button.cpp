/*
 * Draws a push button from up to three bitmaps, chosen at each paint from the button's pressed and
 * focus state. The normal bitmap decides everything else: with it the button takes its size and
 * look from the picture, and without it the calls fall through to QPushButton. A picture-only
 * button shuts out mouse, focus and keyboard separately, since each reaches the widget by its own
 * way.
 */
#include "platform/picture_button.h"

#include "platform/bitmaps.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cstdlib>
#include <qdrawutil.h>

namespace numbora {

TPictureButton::TPictureButton(int id, const QString& text, QWidget* parent, bool pictureOnly)
    : QPushButton(text, parent), ButtonId(id), PictureOnly(pictureOnly),
      Normal(LoadBitmap(id + 1000)), Pressed(LoadBitmap(id + 3000)),
      Focused(LoadBitmap(id + 5000)) {
    if (PictureOnly) {
        setFocusPolicy(Qt::NoFocus);
        // Mouse events pass to the widget beneath, as if the picture were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAutoDefault(false);
    }
    if (HasPicture()) {
        resize(Normal.size());
    }
}

QPixmap TPictureButton::CurrentFace() const {
    if (!HasPicture()) {
        return {};
    }
    // Pressed comes before focused because a button being clicked often has both states. Without a
    // pressed face, a pressed button with the focus shows its focused face if there is one.
    if (isDown() && !Pressed.isNull()) {
        return Pressed;
    }
    if (hasFocus() && !Focused.isNull()) {
        return Focused;
    }
    return Normal;
}

QRect TPictureButton::PlaceInSlot(const QRect& slot) const {
    if (!HasPicture()) {
        return slot;
    }
    const QSize face = Normal.size();
    // For a 70 x 40 slot the slack is 8 and 5 pixels. A 63 x 39 face is off by 7 and 1, so it
    // keeps its size and is placed 3 pixels in from the left and 0 from the top.
    const bool close = std::abs(face.width() - slot.width()) <= slot.width() / 8 &&
                       std::abs(face.height() - slot.height()) <= slot.height() / 8;
    if (!close) {
        return slot;
    }
    return {slot.x() + (slot.width() - face.width()) / 2,
            slot.y() + (slot.height() - face.height()) / 2, face.width(), face.height()};
}

QSize TPictureButton::sizeHint() const {
    return HasPicture() ? Normal.size() : QPushButton::sizeHint();
}

QSize TPictureButton::minimumSizeHint() const {
    return HasPicture() ? Normal.size() : QPushButton::minimumSizeHint();
}

bool TPictureButton::hitButton(const QPoint& pos) const {
    return !PictureOnly && QPushButton::hitButton(pos);
}

void TPictureButton::keyPressEvent(QKeyEvent* event) {
    if (PictureOnly) {
        // Skips QPushButton's handling, which would press the button on a key such as Space;
        // QWidget ignores the event, so it can go on to the parent.
        QWidget::keyPressEvent(event);
    } else {
        QPushButton::keyPressEvent(event);
    }
}

void TPictureButton::paintEvent(QPaintEvent* event) {
    if (HasPicture()) {
        QPainter painter(this);
        QPixmap face = CurrentFace();
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            // There is no bitmap for the disabled state, so the style derives one from the current
            // face.
            face = style()->generatedIconPixmap(QIcon::Disabled, face, &option);
        }
        if (face.size() == size()) {
            painter.drawPixmap(0, 0, face);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), face);
        }
    } else if (PictureOnly) {
        // The picture is not there: an empty recess where it would be.
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1, nullptr);
    } else {
        QPushButton::paintEvent(event);
    }
}

} // namespace numbora
