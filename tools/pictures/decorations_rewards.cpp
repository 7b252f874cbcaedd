// The promotion medal and the decoration of the sign-in window.
#include "decoration_kit.h"
#include "rocket.h"
#include "space_kit.h"
#include "window_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace cosmo::pictures {

QImage paint_promotion() {
    // Coordinates below are in the 160×160 picture; canvas.reduced() gives the finished image.
    Canvas canvas(160, 160, 2);
    const QPointF medal {80, 100};
    {
        // The painter lives only in this block, so its drawing is finished before add_twinkle
        // works on the canvas directly.
        CanvasPainter painter(canvas);
        // Two ribbons meeting behind the medal, one blue and one red, each with a stripe.
        auto ribbon = [&](double top_left, double bottom_left, const QColor& colour) {
            QPainterPath band;
            band.moveTo(top_left, 4);
            band.lineTo(top_left + 26, 4);
            band.lineTo(bottom_left + 26, 78);
            band.lineTo(bottom_left, 78);
            band.closeSubpath();
            painter.setPen(QPen(colour.darker(160), 1.0));
            painter.setBrush(colour);
            painter.drawPath(band);
            painter.setPen(QPen(QColor(255, 255, 255, 200), 3.0));
            painter.drawLine(QPointF(top_left + 13, 4), QPointF(bottom_left + 13, 78));
        };
        ribbon(40, 62, QColor(40, 90, 210));
        ribbon(94, 72, QColor(210, 40, 50));
        // The gold medal with a raised rim and a star in the middle.
        QRadialGradient gold(medal + QPointF(-14, -16), 62);
        gold.setColorAt(0, qcolour(hex(0xfff6c0)));
        gold.setColorAt(0.5, qcolour(hex(0xf2c23a)));
        gold.setColorAt(1, qcolour(hex(0xa86a08)));
        painter.setPen(QPen(qcolour(hex(0x7a4a00)), 1.6));
        painter.setBrush(gold);
        painter.drawEllipse(medal, 50, 50);
        // This gradient is offset down and to the right, opposite to the outer one, so the inner
        // disc looks sunk inside the 10-pixel rim.
        QRadialGradient inner(medal + QPointF(10, 12), 50);
        inner.setColorAt(0, qcolour(hex(0xf8d060)));
        inner.setColorAt(1, qcolour(hex(0xd89a20)));
        painter.setPen(QPen(qcolour(hex(0xfff0b0), 0.9), 1.4));
        painter.setBrush(inner);
        painter.drawEllipse(medal, 40, 40);
        draw_gold_star(painter, medal, 30, 0);
    }
    // The twinkles go on top of the medal, and the corner stars drawn afterwards go on top of
    // them.
    add_twinkle(canvas, medal + QPointF(-30, -30), 14, hex(0xffffff) * 0.95);
    add_twinkle(canvas, medal + QPointF(38, 20), 10, hex(0xffffff) * 0.8);
    {
        // A second painter is opened because the twinkles above were added without one.
        CanvasPainter painter(canvas);
        draw_gold_star(painter, {18, 36}, 10, -12);
        draw_gold_star(painter, {144, 40}, 8, 10);
        draw_gold_star(painter, {16, 128}, 7, 18);
        draw_gold_star(painter, {146, 134}, 9, -6);
    }
    return canvas.reduced();
}

QImage paint_signin_decoration() {
    Canvas canvas(200, 150, 2);
    // The fields in declaration order are centre, radius, light band, dark band, ring, tilt, roll
    // and seed.
    paint_ringed_planet(
        canvas, {{66, 92}, 32, hex(0x9ff0e0), hex(0x4a7ad0), hex(0xe8d8ff), 0.5, 0.3, 4301});
    // Drawn after the planet, so the rocket lies over it where they overlap.
    paint_rocket(canvas, {150, 52}, 40, 0.3);
    {
        CanvasPainter painter(canvas);
        draw_gold_star(painter, {24, 24}, 8, 10);
        draw_gold_star(painter, {184, 122}, 7, -8);
        draw_gold_star(painter, {128, 132}, 5, 0);
    }
    // The twinkles come last, over the planet, the rocket and the stars.
    add_twinkle(canvas, {104, 22}, 8, hex(0xffffff) * 0.9);
    add_twinkle(canvas, {186, 16}, 6, hex(0xfff0c0) * 0.9);
    add_twinkle(canvas, {14, 80}, 6, hex(0xffffff) * 0.8);
    return canvas.reduced();
}

} // namespace cosmo::pictures
