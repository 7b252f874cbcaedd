// The hand mouse pointer and the big red cross laid over a wrong answer.
#include "canvas.h"
#include "window_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace cosmo::pictures {

namespace {

QPainterPath rounded(double left, double top, double right, double bottom, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), radius, radius);
    return path;
}

} // namespace

QImage paint_hand_pointer() {
    // A white-gloved hand pointing up. The tip of the index finger, the pointer's hot spot,
    // is near (7, 1); everything round the hand is transparent.
    Canvas canvas(32, 32, 4);
    CanvasPainter painter(canvas);
    QPainterPath hand = rounded(5.0, 0.6, 10.4, 17, 2.7);
    hand = hand.united(rounded(10.2, 8.6, 15.4, 18, 2.5));
    hand = hand.united(rounded(15.2, 10.2, 20.4, 19, 2.5));
    hand = hand.united(rounded(20.2, 12.2, 25.0, 20, 2.3));
    hand = hand.united(rounded(5.0, 14.0, 25.0, 27.6, 4.0));
    hand = hand.united(rounded(1.2, 14.6, 8.0, 22.8, 3.0));
    QLinearGradient glove(QPointF(4, 0), QPointF(26, 28));
    glove.setColorAt(0, QColor(255, 255, 255));
    glove.setColorAt(1, QColor(214, 220, 230));
    // The cuff round the wrist.
    painter.setPen(QPen(QColor(0, 0, 0), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(150, 170, 210));
    painter.drawRoundedRect(QRectF(7.6, 25.0, 16.0, 6.2), 1.5, 1.5);
    painter.setBrush(glove);
    painter.drawPath(hand);
    // Creases between the folded fingers and under the thumb.
    painter.setPen(QPen(QColor(40, 40, 48), 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10.4, 11.5), QPointF(10.4, 17.2));
    painter.drawLine(QPointF(15.3, 12.5), QPointF(15.3, 18.0));
    painter.drawLine(QPointF(20.3, 14.5), QPointF(20.3, 19.0));
    painter.drawLine(QPointF(5.2, 21.5), QPointF(8.6, 21.0));
    painter.end();
    return canvas.reduced();
}

QImage paint_big_red_x() {
    Canvas canvas(139, 140, 2);
    CanvasPainter painter(canvas);
    const QPointF a1 {24, 24}, a2 {115, 116}, b1 {115, 24}, b2 {24, 116};
    auto strokes = [&](const QPointF& shift, const QPen& pen) {
        painter.setPen(pen);
        painter.drawLine(a1 + shift, a2 + shift);
        painter.drawLine(b1 + shift, b2 + shift);
    };
    // A soft shadow, a dark edge, the red bars and a shine along their upper sides.
    strokes({3, 4}, QPen(QColor(0, 0, 0, 70), 30, Qt::SolidLine, Qt::RoundCap));
    strokes({0, 0}, QPen(QColor(110, 0, 0), 30, Qt::SolidLine, Qt::RoundCap));
    QLinearGradient red(QPointF(0, 10), QPointF(0, 130));
    red.setColorAt(0, QColor(255, 80, 60));
    red.setColorAt(1, QColor(200, 0, 0));
    strokes({0, 0}, QPen(QBrush(red), 24, Qt::SolidLine, Qt::RoundCap));
    strokes({-3, -4}, QPen(QColor(255, 255, 255, 80), 6, Qt::SolidLine, Qt::RoundCap));
    painter.end();
    return canvas.reduced();
}

} // namespace cosmo::pictures
