/*
 * Draws galaxies by giving canvas.add a colour function over a square round the centre. Each pixel
 * offset is rotated by `turn` and divided by radius (and by radius × squash across), so the shape
 * is evaluated in disc coordinates where r = 1 is the edge along the long axis. The spiral sums a
 * bulge, an optional bar, a disc, arms and pink knots from seeded fbm, then darkens the result by
 * dust lanes. The elliptical is a sharp core plus a broad halo, tinted warmer outwards.
 */
#include "galaxy.h"

#include "noise.h"
#include "vec3.h"

#include <cmath>

namespace cosmo::pictures {

void add_spiral_galaxy(Canvas& canvas, const SpiralGalaxy& g) {
    const double c = std::cos(g.turn);
    const double s = std::sin(g.turn);
    // The square covers r up to 1.3 along the long axis; the function returns black past that.
    const double reach = g.radius * 1.3;
    const QRectF area {g.centre.x() - reach, g.centre.y() - reach, 2 * reach, 2 * reach};
    canvas.add(area, [&](QPointF p) -> Rgb {
        const double dx = p.x() - g.centre.x();
        const double dy = p.y() - g.centre.y();
        // Back into the plane of the disc.
        const double u = (dx * c + dy * s) / g.radius;
        const double v = (-dx * s + dy * c) / (g.radius * g.squash);
        const double r = std::sqrt(u * u + v * v);
        if (r > 1.3) return {};
        const double angle = std::atan2(v, u);
        const Vec3 at {u * 3.0, v * 3.0, 0.5};
        const double wobble = 0.6 * fbm(g.seed, at, 4);
        // Logarithmic spiral arms.
        const double phase = g.arms * (angle - g.winding * std::log(std::max(r, 0.02))) + wobble;
        // The power of 2.5 narrows each arm. The lane is shifted 0.9 radians in phase and raised
        // to the 8th power, making a thin dark strip beside each arm.
        const double arm = std::pow(0.5 + 0.5 * std::cos(phase), 2.5);
        const double lane = std::pow(0.5 + 0.5 * std::cos(phase - 0.9), 8.0);
        // With edge0 above edge1 the smoothstep falls: 1 inside r 0.75, 0 beyond 1.2.
        const double disc = std::exp(-r / 0.4) * smoothstep(1.2, 0.75, r);
        const double clumpy = 0.6 + 0.6 * fbm(g.seed + 1, at * 4.0, 4);
        // A bar across the middle, for barred spirals.
        double bar = 0;
        if (g.bar > 0) {
            const double bu = u / g.bar;
            const double bv = v / (g.bar * 0.28);
            bar = std::exp(-(bu * bu + bv * bv) * 2.0);
        }
        // The bulge is a ball of old stars: squashed less than the thin disc.
        const double bv = (-dx * s + dy * c) / (g.radius * std::max(g.squash, 0.6));
        const double br = std::sqrt(u * u + bv * bv) / g.bulge;
        const double bulge = std::exp(-std::pow(br, 0.9) * 1.6);
        const double knots =
            smoothstep(0.55, 0.85, fbm(g.seed + 2, at * 6.0, 3)) * arm * smoothstep(0.15, 0.4, r);
        Rgb light = hex(0xfff1d2) * (1.4 * bulge + 0.7 * bar);
        light = light + hex(0xffe2b0) * (0.5 * disc);
        light = light + mix(hex(0x9fb8ff), hex(0xdce6ff), 0.5) * (1.3 * disc * arm * clumpy);
        light = light + hex(0xff6fa8) * (0.8 * knots * disc);
        // The dust starts beyond r 0.08. Clamping keeps strong dust from pushing the colour below
        // black.
        const double darkening =
            1.0 - g.dust * lane * smoothstep(0.08, 0.25, r) * (0.6 + 0.5 * clumpy);
        return light * (g.brightness * clamp01(darkening));
    });
}

void add_elliptical_galaxy(Canvas& canvas, const EllipticalGalaxy& g) {
    const double c = std::cos(g.turn);
    const double s = std::sin(g.turn);
    // Beyond twice the radius the glow is too faint to matter.
    const double reach = g.radius * 2.0;
    const QRectF area {g.centre.x() - reach, g.centre.y() - reach, 2 * reach, 2 * reach};
    canvas.add(area, [&](QPointF p) -> Rgb {
        const double dx = p.x() - g.centre.x();
        const double dy = p.y() - g.centre.y();
        const double u = (dx * c + dy * s) / g.radius;
        const double v = (-dx * s + dy * c) / (g.radius * g.squash);
        const double r = std::sqrt(u * u + v * v);
        // A sharp bright core inside a broad glow that fades slowly outwards.
        const double glow = std::exp(-r / 0.06) + 0.55 * std::exp(-std::pow(r / 0.42, 1.2));
        // The tint runs from g.colour at the centre to a warm orange at r = 1 and beyond.
        const Rgb tint = mix(g.colour, hex(0xffd9a8), clamp01(r));
        return tint * (g.brightness * glow);
    });
}

} // namespace cosmo::pictures
