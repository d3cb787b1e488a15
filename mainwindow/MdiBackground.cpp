/*
 * Fills the main window's client area with white and a faint wheel picture in its middle. The
 * picture is drawn once into an 800 × 600 image at construction. Each paint fills only the exposed
 * rectangle with white and draws that image centred in the viewport.
 */
#include "MdiBackground.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <cmath>

MdiBackground::MdiBackground(QWidget* parent) : QMdiArea(parent), picture_(makePicture()) {
    setBackground(Qt::white);
}

QImage MdiBackground::makePicture() {
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(400, 300);
    // A faint chariot wheel: rim, hub and spokes, in warm ochre on white.
    const QColor ochre(214, 170, 92, 70);
    const QColor deep(176, 120, 48, 60);
    p.setPen(QPen(ochre, 14));
    p.drawEllipse(centre, 230, 230);
    p.setPen(QPen(deep, 3));
    p.drawEllipse(centre, 250, 250);
    p.drawEllipse(centre, 210, 210);
    p.setBrush(ochre);
    p.drawEllipse(centre, 36, 36);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 24; ++i) {
        // There are 24 spokes, π/12 (15°) apart. Every third one, at 0°, 45°, 90° and so on, is
        // the thicker ochre spoke.
        const double a = i * M_PI / 12;
        const double w = i % 3 == 0 ? 7 : 3;
        p.setPen(QPen(i % 3 == 0 ? ochre : deep, w));
        p.drawLine(centre + QPointF(40 * std::cos(a), 40 * std::sin(a)),
                   centre + QPointF(205 * std::cos(a), 205 * std::sin(a)));
    }
    // Small lotus petals around the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 90, 60, 40));
    for (int i = 0; i < 8; ++i) {
        // Eight petals at 45° steps, shifted by 22.5°, so each sits between two thick spokes.
        const double a = i * M_PI / 4 + M_PI / 8;
        const QPointF tip = centre + QPointF(285 * std::cos(a), 285 * std::sin(a));
        const QPointF base = centre + QPointF(255 * std::cos(a), 255 * std::sin(a));
        // side is a 12-pixel vector at right angles to the petal's direction, so base ± side makes
        // a petal 24 pixels wide.
        const QPointF side(12 * -std::sin(a), 12 * std::cos(a));
        QPainterPath petal(base + side);
        petal.quadTo(tip + side * 0.4, tip);
        petal.quadTo(tip - side * 0.4, base - side);
        petal.closeSubpath();
        p.drawPath(petal);
    }
    return image;
}

void MdiBackground::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.fillRect(event->rect(), Qt::white);
    // In a viewport smaller than the picture the offset is negative; a 600-pixel width gives -100,
    // clipping the picture equally on both sides.
    const QPoint at((viewport()->width() - picture_.width()) / 2,
                    (viewport()->height() - picture_.height()) / 2);
    p.drawImage(at, picture_);
}
