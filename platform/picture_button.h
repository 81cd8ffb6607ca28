#pragma once

// The grey look's picture button: a button with id n shows bitmap n + 1000 normally,
// n + 3000 while pressed and n + 5000 while it has the focus, and takes the size of its
// picture. Without bitmap n + 1000 it is an ordinary push button with its text. A missing
// pressed or focused face falls back to the normal one. Given a size of its own, the button
// draws its face scaled smoothly to it.

#include <QPixmap>
#include <QPushButton>

namespace numbora {

class TPictureButton : public QPushButton {
    Q_OBJECT

public:
    // `pictureOnly`: a picture that takes no action and no focus (bitmap button style 0x8000).
    TPictureButton(int id, const QString& text, QWidget* parent, bool pictureOnly = false);

    int Id() const { return ButtonId; }
    bool HasPicture() const { return !Normal.isNull(); }
    bool IsPictureOnly() const { return PictureOnly; }
    // The face shown now: normal, pressed or focused; null without pictures.
    QPixmap CurrentFace() const;
    // Where the button goes in its place of a dialog (pixels). A face close to the place's
    // size (within an eighth of it each way, as the 63 x 39 faces are in the list dialogs'
    // slots) keeps its own crisp pixels and is centred on the place; a face further off is
    // scaled to fill the place. Without a picture, the place itself.
    QRect PlaceInSlot(const QRect& slot) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A picture-only button is never pressed, by the mouse or the keyboard.
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int ButtonId;
    bool PictureOnly;
    QPixmap Normal;
    QPixmap Pressed;
    QPixmap Focused;
};

} // namespace numbora
