#include "ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

ImageButton::ImageButton(QLabel* released, QLabel* pressed, QWidget* parent)
    : QWidget(parent), released_(released), pressed_(pressed) {
    setFocusPolicy(Qt::NoFocus);
    showPicture(released_);
}

void ImageButton::showPicture(const QLabel* holder) {
    face_ = holder->pixmap();
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, face_);
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    showPicture(pressed_);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    showPicture(released_);
    if (event->button() != Qt::LeftButton) return;
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (!click) return;
    // The released face is on screen before the command starts, which may open a modal dialog.
    repaint();
    emit clicked();
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // The left edge counts as outside, the top edge as inside; the far edges count as inside.
    const bool outside = at.x() <= 0 || at.x() > width() || at.y() < 0 || at.y() > height();
    showPicture(outside ? released_ : pressed_);
}
