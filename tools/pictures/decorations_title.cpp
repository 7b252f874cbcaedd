// Decorations of the title and goodbye windows: a glowing bulb, a smiling face and a
// cheerful group of planets and stars.
#include "decoration_kit.h"
#include "space_kit.h"
#include "vec3.h"
#include "window_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace cosmo::pictures {

QImage paint_bulb() {
    // The globe centre (32, 33) and the 64×96 size fix all the coordinates below.
    Canvas canvas(64, 96, 3);
    const QPointF globe {32, 33};
    // The glow is added before the painter opens, so it lies under the rays and the glass.
    add_glow(canvas, globe, 15, hex(0xffd84a) * 0.5);
    CanvasPainter painter(canvas);
    // Short rays all round.
    painter.setPen(QPen(qcolour(hex(0xffe27a), 0.85), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The eight rays are 45° apart, offset by 22.5° so none points straight up. Since y grows
    // downwards, sin(a) > 0.6 picks the two pointing steeply down (67.5° and 112.5°), leaving six.
    for (int i = 0; i < 8; ++i) {
        const double a = radians(-90 + i * 45.0 + 22.5);
        if (std::sin(a) > 0.6) continue; // none into the screw base
        // The rays run from 25.5 to 30.5 pixels out, just clear of the glass, whose widest
        // half-width is about 21.
        painter.drawLine(globe + QPointF(std::cos(a), std::sin(a)) * 25.5,
                         globe + QPointF(std::cos(a), std::sin(a)) * 30.5);
    }
    // The glass: a ball narrowing to a neck.
    QPainterPath glass;
    // The outline starts at the left of the neck (23, 61), swells out round the ball and returns
    // to the right of the neck (41, 61). Closing it leaves a flat bottom that the screw base later
    // covers.
    glass.moveTo(23, 61);
    glass.cubicTo(22, 54, 11, 47, 11, 33);
    glass.cubicTo(11, 20, 20.5, 11, 32, 11);
    glass.cubicTo(43.5, 11, 53, 20, 53, 33);
    glass.cubicTo(53, 47, 42, 54, 41, 61);
    glass.closeSubpath();
    // The light centre sits up and to the left of the globe centre, so the lower right turns
    // deeper orange.
    QRadialGradient lit(QPointF(28, 27), 28);
    lit.setColorAt(0, qcolour(hex(0xfffff0)));
    lit.setColorAt(0.45, qcolour(hex(0xfff07a)));
    lit.setColorAt(1, qcolour(hex(0xf2a820)));
    painter.setPen(QPen(qcolour(hex(0xb8780a)), 1.2));
    painter.setBrush(lit);
    painter.drawPath(glass);
    // The glowing filament on its two wires.
    painter.setPen(QPen(qcolour(hex(0xc08040)), 1.0));
    // The two wires rise from the base to the filament's ends at x 27 and 37, y 40.
    painter.drawLine(QPointF(28, 60), QPointF(27, 40));
    painter.drawLine(QPointF(36, 60), QPointF(37, 40));
    QPainterPath filament;
    filament.moveTo(27, 40);
    // A zigzag of six segments across 10 pixels, alternating between y 36 and y 40: the first step
    // goes to about (28.7, 36) and the last ends at (37, 40) on the right wire.
    for (int i = 1; i <= 6; ++i)
        filament.lineTo(27 + i * 10.0 / 6, i % 2 ? 36 : 40);
    painter.setPen(QPen(qcolour(hex(0xfff8e0)), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(filament);
    // A shine on the glass.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    // The shine is drawn after the filament, so it overlays the glass and anything under it.
    painter.drawEllipse(QPointF(23, 24), 4, 7);
    // The screw base with its threads and the contact at the bottom.
    QLinearGradient metal(QPointF(21, 0), QPointF(43, 0));
    metal.setColorAt(0, qcolour(hex(0x6a707a)));
    metal.setColorAt(0.35, qcolour(hex(0xe8ecf0)));
    metal.setColorAt(1, qcolour(hex(0x50555e)));
    painter.setPen(QPen(qcolour(hex(0x30343a)), 0.9));
    painter.setBrush(metal);
    // The base is drawn after the glass, so it covers the closed bottom edge of the neck (y 60 to
    // 61).
    painter.drawRoundedRect(QRectF(21.5, 60, 21, 22), 2.5, 2.5);
    painter.setPen(QPen(qcolour(hex(0x3a3f46)), 1.2));
    // Each thread slants 2.5 pixels down from left to right across the base.
    for (double y : {65.0, 70.0, 75.0})
        painter.drawLine(QPointF(22, y), QPointF(42, y + 2.5));
    painter.setPen(QPen(qcolour(hex(0x202328)), 0.9));
    painter.setBrush(qcolour(hex(0x34383e)));
    QPainterPath contact;
    // A trapezoid narrowing from 16 pixels wide at y 82 to 6 at y 90, hanging under the base.
    contact.moveTo(24, 82);
    contact.lineTo(40, 82);
    contact.lineTo(35, 90);
    contact.lineTo(29, 90);
    contact.closeSubpath();
    painter.drawPath(contact);
    painter.end();
    return canvas.reduced();
}

QImage paint_smile() {
    // Drawn in order: face, cheeks, eyes, eye highlights, mouth, then the forehead shine on top.
    Canvas canvas(96, 96, 3);
    CanvasPainter painter(canvas);
    // The gradient centre is up and to the left of the face centre (48, 48), and a radius of 58
    // goes past the 44-pixel face, so only the lower right reaches the darkest orange.
    QRadialGradient face(QPointF(38, 32), 58);
    face.setColorAt(0, qcolour(hex(0xfff4a0)));
    face.setColorAt(0.55, qcolour(hex(0xffd02a)));
    face.setColorAt(1, qcolour(hex(0xe89010)));
    painter.setPen(QPen(qcolour(hex(0xb06a00)), 2.2));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(48, 48), 44, 44);
    // Rosy cheeks.
    painter.setPen(Qt::NoPen);
    // Semi-transparent pink, so the face gradient shows through the cheeks.
    painter.setBrush(QColor(255, 110, 90, 80));
    painter.drawEllipse(QPointF(23, 58), 8, 5);
    painter.drawEllipse(QPointF(73, 58), 8, 5);
    // Eyes with a twinkle.
    painter.setBrush(qcolour(hex(0x3a2008)));
    painter.drawEllipse(QPointF(34, 38), 5.5, 9);
    painter.drawEllipse(QPointF(62, 38), 5.5, 9);
    // The highlights sit up and to the left of each eye centre, matching the light on the face.
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(QPointF(32.5, 34), 1.8, 2.6);
    painter.drawEllipse(QPointF(60.5, 34), 1.8, 2.6);
    // The smile.
    QPainterPath smile;
    smile.moveTo(25, 57);
    // Both control points lie at y 76, so the curve dips to about y 71 in the middle, a downward
    // arc between the cheeks.
    smile.cubicTo(33, 76, 63, 76, 71, 57);
    painter.setPen(QPen(qcolour(hex(0x3a2008)), 4.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
    // A shine on the forehead.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    // A flat, semi-transparent ellipse near the top edge of the face.
    painter.drawEllipse(QPointF(34, 17), 12, 5);
    painter.end();
    return canvas.reduced();
}

QImage paint_goodbye_decoration() {
    Canvas canvas(200, 120, 2);
    // The planet is painted first, so the ball, moon and stars drawn afterwards lie over it.
    paint_ringed_planet(
        canvas, {{62, 64}, 25, hex(0xffc27a), hex(0xe0704a), hex(0xf6e0b0), 0.45, -0.35, 4201});
    {
        CanvasPainter painter(canvas);
        // A small blue planet and a grey moon.
        draw_ball(painter, {150, 42}, 13, hex(0xbfe8ff), hex(0x3a7ae0), hex(0x1a3a8a));
        draw_ball(painter, {170, 92}, 7, hex(0xf0f0f0), hex(0xb8b8c0), hex(0x7a7a84));
        // Gold stars scattered round them.
        draw_gold_star(painter, {118, 22}, 9, 8);
        draw_gold_star(painter, {122, 92}, 11, -10);
        draw_gold_star(painter, {186, 18}, 6, 15);
        draw_gold_star(painter, {18, 22}, 7, -5);
        draw_gold_star(painter, {20, 102}, 5, 20);
        draw_gold_star(painter, {100, 108}, 5, 0);
    }
    // The twinkles are added after the painter block has closed, over everything else.
    add_twinkle(canvas, {104, 52}, 9, hex(0xffffff) * 0.9);
    add_twinkle(canvas, {188, 64}, 7, hex(0xfff0c0) * 0.9);
    add_twinkle(canvas, {38, 10}, 6, hex(0xffffff) * 0.8);
    return canvas.reduced();
}

} // namespace cosmo::pictures
