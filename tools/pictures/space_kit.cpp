/*
 * Building blocks for space scenes on a Canvas: a shaded backdrop, stars and glows laid on with
 * add, and discs, gas loops and streaks computed per pixel. Each function works from a point's
 * offset to a centre and limits its work to a square round it, except the backdrop and the halo,
 * which cover the whole canvas. All randomness comes from seeds, so the same seed paints the same
 * stars and clouds.
 */
#include "space_kit.h"

#include "noise.h"
#include "vec3.h"

#include <cmath>

namespace cosmo::pictures {

Rgb star_colour(double kelvin) {
    // Stops from red dwarfs to blue giants, as they look in photographs.
    static const Rgb stops[] = {hex(0xff5a2a), hex(0xff8c48), hex(0xffb56b), hex(0xffd9a6),
                                hex(0xfff4e8), hex(0xe8efff), hex(0xc4d6ff), hex(0xa6c0ff)};
    // The stops are even in the logarithm of temperature: 2500 K maps to 0, 30000 K to 1, and
    // their geometric mean, about 8660 K, to 0.5.
    return ramp(stops,
                (std::log(kelvin) - std::log(2500.0)) / (std::log(30000.0) - std::log(2500.0)));
}

void paint_deep_space(Canvas& canvas, std::uint32_t seed, const Rgb& top, const Rgb& bottom) {
    const double h = canvas.height();
    const double w = canvas.width();
    canvas.shade(canvas.rect(), [&](QPointF p) -> Rgba {
        const double t = p.y() / h;
        // There are three noise cells across and three down at any canvas size; the tint starts
        // where the noise passes 0.1 and reaches its full 0.35 at 0.9.
        const double cloud = fbm2(seed, p.x() / w * 3.0, p.y() / h * 3.0, 4);
        Rgb c = mix(top, bottom, t);
        c = c + hex(0x0c0a1c) * (0.35 * smoothstep(0.1, 0.9, cloud));
        return {c, 1.0};
    });
}

void add_star(Canvas& canvas, const QPointF& at, double spread, const Rgb& colour) {
    // At 3.2 spreads the exponent is -10.24, about 0.00004 of the peak, so nothing visible is cut
    // off.
    const double reach = spread * 3.2;
    const QRectF area {at.x() - reach, at.y() - reach, 2 * reach, 2 * reach};
    const double k = 1.0 / (spread * spread);
    canvas.add(area, [&](QPointF p) {
        const double dx = p.x() - at.x();
        const double dy = p.y() - at.y();
        return colour * std::exp(-(dx * dx + dy * dy) * k);
    });
}

void paint_stars(Canvas& canvas, std::uint32_t seed, const QRectF& area,
                 const StarfieldStyle& style) {
    Rng rng(seed);
    for (int i = 0; i < style.count; ++i) {
        const QPointF at {area.left() + rng.uniform() * area.width(),
                          area.top() + rng.uniform() * area.height()};
        // Many faint stars and few bright ones.
        const double u = rng.uniform();
        // The fourth power makes half the stars dimmer than a sixteenth of the brightest.
        const double brightness = style.brightest * std::pow(u, 4.0);
        // Temperatures are spread evenly in the logarithm from 3000 K to just under 30000 K.
        const double kelvin = 3000.0 * std::pow(10.0, rng.uniform() * 1.0);
        const Rgb tint = mix(Rgb {1, 1, 1}, star_colour(kelvin), 0.6);
        const double spread = style.size * (0.45 + 0.55 * brightness);
        // Even the faintest star keeps 0.15 of its tint, and brighter stars are both larger and
        // stronger.
        add_star(canvas, at, spread, tint * (0.15 + brightness * 1.2));
    }
}

void add_glow(Canvas& canvas, const QPointF& at, double radius, const Rgb& colour) {
    const double reach = radius * 3.0;
    const QRectF area {at.x() - reach, at.y() - reach, 2 * reach, 2 * reach};
    const double k = 1.0 / (radius * radius);
    canvas.add(area, [&](QPointF p) {
        const double dx = p.x() - at.x();
        const double dy = p.y() - at.y();
        return colour * std::exp(-(dx * dx + dy * dy) * k);
    });
}

void add_halo(Canvas& canvas, const QPointF& at, double radius, const Rgb& colour, double power) {
    const double k = 1.0 / (radius * radius);
    // (1 + d²/r²)^-power never reaches zero, so it covers the whole canvas; at one radius it is
    // 2^-power, which is 0.25 for a power of 2.
    canvas.add(canvas.rect(), [&](QPointF p) {
        const double dx = p.x() - at.x();
        const double dy = p.y() - at.y();
        return colour * std::pow(1.0 + (dx * dx + dy * dy) * k, -power);
    });
}

void add_spikes(Canvas& canvas, const QPointF& at, double length, double width, const Rgb& colour,
                double angle) {
    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    const QRectF area {at.x() - length, at.y() - length, 2 * length, 2 * length};
    canvas.add(area, [&](QPointF p) {
        const double dx = p.x() - at.x();
        const double dy = p.y() - at.y();
        const double u = dx * ca + dy * sa;
        const double v = -dx * sa + dy * ca;
        // Each arm fades quadratically to zero at length along it and as a Gaussian of width
        // across it; arm(u, v) and arm(v, u) are the two crossing arms, turned by angle in
        // radians.
        auto arm = [&](double along, double across) {
            const double fall = std::max(0.0, 1.0 - std::fabs(along) / length);
            return fall * fall * std::exp(-(across * across) / (width * width));
        };
        return colour * (arm(u, v) + arm(v, u));
    });
}

// Flames of hot gas standing out from the edge of a star between two angles (radians).
void add_prominence(Canvas& canvas, const QPointF& centre, double radius, double from, double to,
                    double height, std::uint32_t seed) {
    const double reach = radius + height * 1.5;
    const QRectF area {centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach};
    // A loop of glowing gas standing on the edge: half an oval whose feet are at the two
    // angles, drawn as a thick, wispy line with a faint glow inside it.
    const double mid = (from + to) / 2;
    const QPointF foot {centre.x() + radius * std::cos(mid), centre.y() + radius * std::sin(mid)};
    // half is half the chord between the feet and sets the oval's reach along the edge; height
    // sets its reach outwards.
    const double half = radius * std::sin((to - from) / 2);
    const QPointF out {std::cos(mid), std::sin(mid)};
    const double size = std::min(half, height);
    canvas.add(area, [&](QPointF p) -> Rgb {
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double rho = std::sqrt(dx * dx + dy * dy);
        if (rho < radius) return {};
        const double fx = p.x() - foot.x();
        const double fy = p.y() - foot.y();
        const double v = (fx * out.x() + fy * out.y()) / height; // outwards
        const double u = (-fx * out.y() + fy * out.x()) / half;  // along the edge
        if (v < -0.3) return {};
        const double oval = std::sqrt(u * u + v * v);
        const double wisps = 0.55 + 0.6 * fbm2(seed, u * 3.0, v * 3.0, 4);
        // The loop lies where oval is 1; the line falls to 1/e at oval - 1 = ±(0.2·size +
        // 0.8)/size, which is ±0.28 for a size of 10.
        const double line = std::exp(-std::pow((oval - 1.0) * size / (0.2 * size + 0.8), 2.0));
        const double inside = smoothstep(1.0, 0.3, oval) * 0.25;
        // This softens the feet over the two pixels from half a pixel inside the edge.
        const double fade = smoothstep(radius - 0.5, radius + 1.5, rho);
        return hex(0xff4a3a) * (1.3 * (line + inside) * wisps * fade);
    });
}

void paint_star_disc(Canvas& canvas, const QPointF& centre, double radius, const StarLook& look) {
    const QRectF area {centre.x() - radius - 1, centre.y() - radius - 1, 2 * radius + 2,
                       2 * radius + 2};
    const double frequency = 1.0 / look.cell_size;
    canvas.shade(area, [&](QPointF p) -> Rgba {
        const double x = (p.x() - centre.x()) / radius;
        const double y = (p.y() - centre.y()) / radius;
        const double rho = std::sqrt(x * x + y * y);
        // The pixel's distance inside the edge plus a half gives full cover half a pixel inside
        // and none half a pixel outside.
        const double coverage = clamp01((1.0 - rho) * radius + 0.5);
        if (coverage <= 0) return {};
        const double mu = std::sqrt(std::max(0.0, 1.0 - rho * rho));
        // dir is the point on the unit sphere under the pixel, so the cells stay fixed to the
        // surface and crowd together towards the edge.
        const Vec3 dir {x, y, mu};
        // Cells: bright middles with dark lanes between them.
        const double cells = ridged(look.seed, dir * frequency, 2);
        const double fine = fbm(look.seed + 5, dir * (frequency * 2.5), 3);
        const double grain = 1.0 + look.granulation * ((1.0 - cells) * 1.4 - 0.5 + 0.4 * fine);
        Rgb colour = mix(look.limb, look.centre, std::pow(mu, 0.6));
        // Limb darkening: brightness runs from 0.45 at the edge to 1 in the middle, while the
        // colour moves from limb to centre.
        colour = colour * ((0.45 + 0.55 * std::pow(mu, 0.5)) * grain);
        return {colour, coverage};
    });
}

void add_streak(Canvas& canvas, const QPointF& tail, const QPointF& head, double width,
                const Rgb& colour) {
    const double dx = head.x() - tail.x();
    const double dy = head.y() - tail.y();
    const double len2 = dx * dx + dy * dy;
    const QRectF area =
        QRectF(tail, head).normalized().adjusted(-4 * width, -4 * width, 4 * width, 4 * width);
    canvas.add(area, [&](QPointF p) -> Rgb {
        // t is the pixel's place along the streak: 0 at the tail and 1 at the head.
        const double t = ((p.x() - tail.x()) * dx + (p.y() - tail.y()) * dy) / len2;
        if (t < 0 || t > 1.03) return {};
        const double ex = p.x() - (tail.x() + t * dx);
        const double ey = p.y() - (tail.y() + t * dy);
        const double w = width * (0.3 + 0.7 * t);
        // Brightness grows as t^1.6 towards the head and fades out between 0.97 and 1.03, where
        // the width has also grown from 0.3 of its value to the full width.
        const double along = std::pow(t, 1.6) * smoothstep(1.03, 0.97, t);
        return colour * (along * std::exp(-(ex * ex + ey * ey) / (w * w)));
    });
}

} // namespace cosmo::pictures
