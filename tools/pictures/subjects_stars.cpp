// The Sun and the kinds of stars, each with its own colour and size.
#include "subject_kit.h"

#include <QBrush>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace cosmo::pictures {

namespace {

// A dark spot on a star's disc with its lighter rim (penumbra).
void add_sunspot(Canvas& canvas, const QPointF& at, double size, double squash, double turn) {
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    canvas.shade(QRectF(at.x() - 2 * size, at.y() - 2 * size, 4 * size, 4 * size),
                 [&](QPointF p) -> Rgba {
                     const double dx = p.x() - at.x();
                     const double dy = p.y() - at.y();
                     const double u = (dx * c + dy * s) / size;
                     const double v = (-dx * s + dy * c) / (size * squash);
                     const double r = std::sqrt(u * u + v * v);
                     const double penumbra = smoothstep(1.0, 0.8, r) * 0.55;
                     const double umbra = smoothstep(0.5, 0.35, r);
                     return {hex(0x3a1404), clamp01(penumbra + umbra * 0.45)};
                 });
}

// A dashed oval orbit with a small arrow showing which way the star goes.
void draw_orbit(CanvasPainter& painter, const QPointF& centre, double rx, double ry,
                const QColor& colour) {
    QPen pen(colour, 1.0);
    pen.setDashPattern({5, 4});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, rx, ry);
    // The arrow sits on the near (lower) side of the orbit pointing right.
    const QPointF tip(centre.x() + 6, centre.y() + ry);
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(-7, -3.5));
    arrow.lineTo(tip + QPointF(-7, 3.5));
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(arrow);
}

} // namespace

QImage paint_sun() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2401, 100);
    const QPointF centre {128, 128};
    const double radius = 96;
    add_halo(canvas, centre, radius * 1.02, hex(0xffb040) * 0.9, 2.0);
    add_prominence(canvas, centre, radius, radians(-146), radians(-128), 15, 2402);
    add_prominence(canvas, centre, radius, radians(22), radians(35), 11, 2403);
    add_prominence(canvas, centre, radius, radians(106), radians(115), 8, 2404);
    paint_star_disc(canvas, centre, radius, {hex(0xffe98a), hex(0xe85800), 0.07, 0.035, 2405});
    add_glow(canvas, centre, radius * 0.75, hex(0xffffe0) * 0.18);
    add_sunspot(canvas, {98, 108}, 7, 0.75, 0.3);
    add_sunspot(canvas, {112, 104}, 4, 0.8, 0.0);
    add_sunspot(canvas, {160, 150}, 6, 0.7, -0.4);
    add_sunspot(canvas, {150, 156}, 3.5, 0.8, 0.2);
    return canvas.reduced();
}

QImage paint_red_dwarf() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2501, 200);
    // A small, cool star seen up close: deep red, freckled with dark spots and throwing
    // out a flare, with its own little planets huddled on a tight orbit.
    const QPointF centre {122, 134};
    const double radius = 62;
    {
        CanvasPainter painter(canvas);
        QPen pen(qcolour(hex(0xd08070), 0.55), 1.0);
        pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 104, 30);
    }
    add_halo(canvas, centre, radius * 1.05, hex(0xff1a04) * 0.85, 1.5);
    add_prominence(canvas, centre, radius, radians(-66), radians(-36), 30, 2503);
    paint_star_disc(canvas, centre, radius, {hex(0xff5434), hex(0x8c0600), 0.12, 0.06, 2502});
    add_glow(canvas, centre, radius * 0.7, hex(0xff9070) * 0.15);
    add_sunspot(canvas, {100, 120}, 7, 0.8, 0.4);
    add_sunspot(canvas, {140, 158}, 5, 0.7, -0.3);
    // The flare: a patch of the surface blazing white for a few minutes.
    add_glow(canvas, {152, 90}, 12, hex(0xffc8a0) * 0.9);
    add_glow(canvas, {152, 90}, 4, hex(0xffffff) * 1.0);
    // Planets on the near side of the orbit lit red from the star, one crossing its face.
    CanvasPainter painter(canvas);
    painter.setPen(Qt::NoPen);
    for (const auto& [at, size] : {std::pair {QPointF(218, 140), 5.0}, {QPointF(40, 150), 4.0}}) {
        QRadialGradient lit(at - QPointF(at.x() < centre.x() ? -size * 0.5 : size * 0.5, 0),
                            size * 1.6);
        lit.setColorAt(0, qcolour(hex(0xd0705a)));
        lit.setColorAt(1, qcolour(hex(0x1a0806)));
        painter.setBrush(lit);
        painter.drawEllipse(at, size, size);
    }
    painter.setBrush(qcolour(hex(0x120404)));
    painter.drawEllipse(QPointF(86, 160), 4.5, 4.5);
    painter.end();
    return canvas.reduced();
}

QImage paint_blue_giant() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2601, 160);
    const QPointF centre {128, 128};
    const double radius = 80;
    add_halo(canvas, centre, radius * 1.05, hex(0x4a70ff) * 0.9, 1.7);
    paint_star_disc(canvas, centre, radius, {hex(0xe4eeff), hex(0x4f74ff), 0.08, 0.07, 2602});
    add_glow(canvas, centre, radius * 0.7, hex(0xffffff) * 0.25);
    return canvas.reduced();
}

QImage paint_red_giant() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2701, 120);
    // A swollen old star far too big for the picture: only its upper edge fits in, with a
    // star like the Sun beside it as a small yellow dot for scale.
    const QPointF centre {168, 214};
    const double radius = 190;
    add_halo(canvas, centre, radius, hex(0xff4010) * 0.6, 3.0);
    // Gas drifting off the edge in a thin, lumpy haze.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double out = std::hypot(dx, dy) / radius - 1.0;
        if (out < 0) return {};
        const double angle = std::atan2(dy, dx);
        const double lumps = 0.5 + 0.5 * fbm2(2703, std::cos(angle) * 6, std::sin(angle) * 6, 4);
        return hex(0xff7030) * (0.35 * lumps * std::exp(-out * 9.0));
    });
    // Huge, slow convection cells: only a few cover the whole face of the star.
    paint_star_disc(canvas, centre, radius, {hex(0xff8a48), hex(0xa81004), 0.35, 0.16, 2702});
    add_halo(canvas, {40, 44}, 5, hex(0xffd060) * 0.8, 1.6);
    paint_star_disc(canvas, {40, 44}, 4.5, {hex(0xfff4c0), hex(0xffb030), 0, 0.5, 2704});
    return canvas.reduced();
}

QImage paint_white_dwarf() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2801, 180);
    const QPointF centre {128, 128};
    // The shell of gas the star threw off, lit by its fierce light: blue-green inside, red
    // at the edge.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = (p.x() - centre.x()) / 82.0;
        const double dy = (p.y() - centre.y()) / 70.0;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double angle = std::atan2(dy, dx);
        const double wisps =
            0.75 + 0.45 * fbm2(2802, std::cos(angle) * 3 + r * 4, std::sin(angle) * 3, 4);
        const double inner = std::exp(-std::pow((r - 0.55) / 0.28, 2.0));
        const double rim = std::exp(-std::pow((r - 0.92) / 0.12, 2.0));
        return (hex(0x2fb3a8) * (0.35 * inner) + hex(0xe8483a) * (0.5 * rim)) * wisps;
    });
    // The star itself: tiny, white-hot and dazzling.
    add_halo(canvas, centre, 10, hex(0xc8d8ff) * 0.5, 1.5);
    add_spikes(canvas, centre, 40, 0.9, hex(0xe0e8ff) * 0.5, radians(20));
    paint_star_disc(canvas, centre, 6, {hex(0xffffff), hex(0xdfe8ff), 0, 0.5, 2803});
    add_glow(canvas, centre, 7, hex(0xffffff) * 0.6);
    return canvas.reduced();
}

QImage paint_binary_star() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3201, 170);
    // Two stars circling their shared centre of mass; the heavier one moves on the smaller
    // orbit.
    const QPointF centre {128, 132};
    {
        CanvasPainter painter(canvas);
        draw_orbit(painter, centre, 44, 17, qcolour(hex(0xffd08a), 0.75));
        draw_orbit(painter, centre, 88, 34, qcolour(hex(0x9cc0ff), 0.75));
        painter.setPen(QPen(qcolour(hex(0xffffff), 0.8), 1.2));
        painter.drawLine(QPointF(centre.x() - 4, centre.y()), QPointF(centre.x() + 4, centre.y()));
        painter.drawLine(QPointF(centre.x(), centre.y() - 4), QPointF(centre.x(), centre.y() + 4));
    }
    const QPointF big {centre.x() - 44 * std::cos(radians(35)),
                       centre.y() - 17 * std::sin(radians(35))};
    const QPointF small {centre.x() + 88 * std::cos(radians(35)),
                         centre.y() + 34 * std::sin(radians(35))};
    add_halo(canvas, big, 30, hex(0xffa030) * 0.5, 1.8);
    paint_star_disc(canvas, big, 28, {hex(0xfff0c0), hex(0xf08a20), 0.1, 0.1, 3202});
    add_halo(canvas, small, 18, hex(0x6f8cff) * 0.6, 1.8);
    paint_star_disc(canvas, small, 16, {hex(0xfafcff), hex(0x7b9cff), 0.06, 0.15, 3203});
    return canvas.reduced();
}

} // namespace cosmo::pictures
