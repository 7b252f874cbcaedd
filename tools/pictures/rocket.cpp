/*
 * Draws a rocket. First the exhaust is shaded per pixel in the rocket's own turned and scaled
 * frame. Then the fins, nozzle, hull, red parts and window are drawn as painter paths in upright
 * units, and each later shape covers the earlier ones.
 */
#include "rocket.h"

#include "noise.h"
#include "vec3.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace cosmo::pictures {

// The rocket is drawn upright round its middle (nose at -84, nozzle at 57 units) and then
// turned and scaled into place.
void paint_rocket(Canvas& canvas, const QPointF& at, double turn, double scale) {
    const double ct = std::cos(radians(turn));
    const double st = std::sin(radians(turn));
    // Exhaust: a white-hot core in a flame that reddens and spreads behind the rocket.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = (p.x() - at.x()) / scale;
        const double dy = (p.y() - at.y()) / scale;
        // Dividing by scale and turning back by the angle undoes the painter's transform, so the
        // flame lines up with the drawn body.
        const double u = dx * ct + dy * st;       // across the rocket
        const double v = -dx * st + dy * ct - 56; // along it, from the nozzle backwards
        // v is 0 at upright y 56, just above the nozzle's end at 57, and the flame starts no more
        // than 4 units ahead of that.
        if (v < -4) return {};
        // The flame widens by 0.16 units per unit: 7 at the nozzle, 23 a hundred units back.
        const double width = 7 + v * 0.16;
        const double flicker = 0.8 + 0.4 * fbm2(1102, u * 0.15, v * 0.06, 3);
        const double flame = std::exp(-u * u / (width * width)) * std::exp(-v / 55.0) *
                             smoothstep(-4, 4, v) * flicker;
        // The core uses 0.15 of the squared width, about 0.39 of the flame's width, and fades by a
        // factor of e every 18 units instead of 55.
        const double core =
            std::exp(-u * u / (width * width * 0.15)) * std::exp(-v / 18.0) * smoothstep(-4, 2, v);
        return hex(0xff7a20) * (1.2 * flame) + hex(0xfff2b0) * (1.3 * core);
    });
    // The painter is set up only after the exhaust, so the body lies over the flame; translate,
    // rotate and scale let the shapes below use upright units.
    CanvasPainter painter(canvas);
    painter.translate(at);
    painter.rotate(turn);
    painter.scale(scale, scale);
    // Fins behind the body.
    QLinearGradient fin_shade(QPointF(-34, 0), QPointF(34, 0));
    fin_shade.setColorAt(0, qcolour(hex(0xe0402a)));
    fin_shade.setColorAt(1, qcolour(hex(0x8a1410)));
    painter.setPen(QPen(qcolour(hex(0x4a0a08)), 0.8));
    painter.setBrush(fin_shade);
    // side mirrors one fin path; each root at x ±13 lies inside the hull's half width of 14, so
    // the hull drawn later hides it.
    for (double side : {-1.0, 1.0}) {
        QPainterPath fin;
        fin.moveTo(side * 13, 14);
        fin.cubicTo(side * 26, 26, side * 33, 40, side * 32, 58);
        fin.lineTo(side * 13, 46);
        fin.closeSubpath();
        painter.drawPath(fin);
    }
    // Nozzle.
    QLinearGradient metal(QPointF(-12, 0), QPointF(12, 0));
    metal.setColorAt(0, qcolour(hex(0x3a3f48)));
    metal.setColorAt(0.4, qcolour(hex(0xa8b0bc)));
    metal.setColorAt(1, qcolour(hex(0x2a2e36)));
    painter.setBrush(metal);
    QPainterPath nozzle;
    nozzle.moveTo(-8, 46);
    nozzle.lineTo(8, 46);
    nozzle.lineTo(11, 57);
    nozzle.lineTo(-11, 57);
    nozzle.closeSubpath();
    painter.drawPath(nozzle);
    // The body: a white cylinder, shaded round.
    QLinearGradient round(QPointF(-14, 0), QPointF(14, 0));
    round.setColorAt(0, qcolour(hex(0x9aa2b0)));
    round.setColorAt(0.35, qcolour(hex(0xffffff)));
    round.setColorAt(1, qcolour(hex(0x6c7482)));
    painter.setPen(QPen(qcolour(hex(0x3a404a)), 0.8));
    painter.setBrush(round);
    QPainterPath hull;
    hull.moveTo(-14, 48);
    hull.lineTo(-14, -30);
    hull.cubicTo(-14, -52, -6, -72, 0, -84);
    hull.cubicTo(6, -72, 14, -52, 14, -30);
    hull.lineTo(14, 48);
    hull.closeSubpath();
    // The hull runs from the tip at -84 down to 48 and covers the nozzle's top from 46; with the
    // nozzle down to 57, the rocket is 141 units long.
    painter.drawPath(hull);
    // The red nose and a red band.
    QLinearGradient red(QPointF(-14, 0), QPointF(14, 0));
    red.setColorAt(0, qcolour(hex(0xb01c18)));
    red.setColorAt(0.35, qcolour(hex(0xff5a40)));
    red.setColorAt(1, qcolour(hex(0x7a0e0c)));
    painter.setBrush(red);
    QPainterPath nose;
    nose.moveTo(-11.5, -48);
    nose.cubicTo(-8, -62, -4, -75, 0, -84);
    nose.cubicTo(4, -75, 8, -62, 11.5, -48);
    nose.closeSubpath();
    painter.drawPath(nose);
    // The band reuses the red gradient and the hull's pen.
    painter.drawRect(QRectF(-14, 26, 28, 6));
    // A round window with a glint.
    painter.setBrush(qcolour(hex(0x8a929e)));
    painter.drawEllipse(QPointF(0, -22), 8.5, 8.5);
    // The glass gradient is centred up and to the left of the window, which puts the glint
    // off-centre.
    QRadialGradient glass(QPointF(-2.5, -25), 8);
    glass.setColorAt(0, qcolour(hex(0xbfe8ff)));
    glass.setColorAt(0.5, qcolour(hex(0x3a8ad8)));
    glass.setColorAt(1, qcolour(hex(0x0e2a5a)));
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(0, -22), 6, 6);
}

} // namespace cosmo::pictures
