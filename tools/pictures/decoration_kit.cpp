/*
 * Drawing helpers for the decoration pictures. Stars and shaded balls are drawn as Qt paths and
 * gradients through a CanvasPainter, twinkles are added to a Canvas through the space_kit helpers,
 * and a banded ringed planet is built from the Body and Rings renderers.
 */
#include "decoration_kit.h"

#include "body.h"
#include "noise.h"
#include "rings.h"
#include "space_kit.h"
#include "vec3.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace cosmo::pictures {

QPainterPath star_shape(const QPointF& centre, double outer, double inner, double turn,
                        int points) {
    QPainterPath path;
    // There are 2 × points vertices, alternating outer and inner, 180/points degrees apart (36°
    // for five points). The -90 puts the first tip straight up, because y grows downwards.
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = radians(turn - 90.0 + i * 180.0 / points);
        const QPointF p {centre.x() + r * std::cos(a), centre.y() + r * std::sin(a)};
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

void draw_gold_star(CanvasPainter& painter, const QPointF& centre, double size, double turn) {
    // The gradient runs vertically from one size above the centre to one size below it, light at
    // the top.
    QLinearGradient gold(centre - QPointF(0, size), centre + QPointF(0, size));
    gold.setColorAt(0, qcolour(hex(0xfff7a8)));
    gold.setColorAt(0.5, qcolour(hex(0xffd230)));
    gold.setColorAt(1, qcolour(hex(0xe89a10)));
    // The edge width is 8% of the size but never under 0.6: size 10 gives 0.8.
    painter.setPen(QPen(qcolour(hex(0xa05a00)), std::max(0.6, size * 0.08), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPath(star_shape(centre, size, size * 0.45, turn));
}

void draw_ball(CanvasPainter& painter, const QPointF& centre, double radius, const Rgb& light,
               const Rgb& middle, const Rgb& dark) {
    // The gradient centre sits 0.4 radius up and to the left. Part of the lower-right rim is more
    // than 1.3 radii from there, so it takes the pure dark colour.
    QRadialGradient ball(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.3);
    ball.setColorAt(0, qcolour(light));
    ball.setColorAt(0.6, qcolour(middle));
    ball.setColorAt(1, qcolour(dark));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ball);
    painter.drawEllipse(centre, radius, radius);
}

void add_twinkle(Canvas& canvas, const QPointF& at, double size, const Rgb& colour) {
    add_spikes(canvas, at, size, std::max(0.5, size * 0.07), colour, 0);
    add_glow(canvas, at, size * 0.18, colour);
}

void paint_ringed_planet(Canvas& canvas, const RingedPlanet& planet) {
    Body body;
    body.centre = planet.centre;
    body.radius = planet.radius;
    body.tilt = planet.tilt;
    body.roll = planet.roll;
    body.light = {-0.6, -0.5, 0.65};
    Rings rings;
    rings.inner = 1.35;
    rings.outer = 2.05;
    const Rgb ring_colour = planet.ring;
    // r is in planet radii, from 1.35 to 2.05. cos(40r) makes fine grooves, and the band from 1.72
    // to 1.78 is nearly transparent (alpha 0.25), like a gap.
    rings.profile = [ring_colour](double r) -> Rgba {
        const double groove = 0.5 + 0.5 * std::cos(r * 40.0);
        return {ring_colour * (0.85 + 0.2 * groove), r > 1.72 && r < 1.78 ? 0.25 : 0.85};
    };
    const Rgb light = planet.light_band;
    const Rgb dark = planet.dark_band;
    const std::uint32_t seed = planet.seed;
    // The bands are a sine of latitude, shifted by low-frequency noise so their edges wobble.
    auto texture = [&](const SurfacePoint& s) {
        const double wobble = 0.15 * fbm(seed, s.dir * 3.0, 3);
        const double bands = 0.5 + 0.5 * std::sin(s.lat * 9.0 + wobble * 6.0);
        return Material {mix(dark, light, bands)};
    };
    Shading shading;
    shading.ambient = 0.25;
    shading.wrap = 0.3;
    // The order matters: the rings pass with false goes under the body, and the pass with true is
    // drawn over it.
    paint_rings(canvas, body, rings, false);
    paint_body(canvas, body, texture, shading);
    paint_rings(canvas, body, rings, true);
}

} // namespace cosmo::pictures
