/*
 * Paints a comet by handing canvas.add a colour function for every pixel of the canvas's rect. The
 * function turns each pixel's offset from the head into a distance along `away` and a distance
 * across it, then sums a blue gas tail, a curved white dust tail and a two-part coma into one
 * colour, scaled by style.brightness. The tails appear only behind a line one coma radius ahead of
 * the head, but the coma is added everywhere.
 */
#include "comet.h"

#include "colour.h"
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace cosmo::pictures {

void paint_comet(Canvas& canvas, const QPointF& head, const QPointF& away, const CometStyle& style,
                 std::uint32_t seed) {
    const double ux = away.x();
    const double uy = away.y();
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = p.x() - head.x();
        const double dy = p.y() - head.y();
        // A projection onto `away` and its perpendicular; it measures true pixel distances only if
        // `away` has unit length. With away (1, 0), u is dx and v is dy.
        const double u = dx * ux + dy * uy;  // along the anti-sunward axis
        const double v = -dx * uy + dy * ux; // across it
        Rgb light {};
        // Between -coma and 0, uu clamps to 0, so the tails start at full strength and only the
        // smoothsteps fade them in ahead of the head.
        if (u > -style.coma) {
            const double uu = std::max(u, 0.0);
            // At u equal to style.length the fade is 1/e, about 0.37.
            const double fade = std::exp(-uu / style.length);
            // The blue gas tail: straight, narrow and streaked.
            const double w_ion = 0.35 * style.coma + 0.03 * uu;
            // Noise is sampled at v divided by the width, so the streaks widen along with the
            // tail.
            const double rays = 0.75 + 0.35 * fbm2(seed, uu * 0.02, v / w_ion * 0.8, 3);
            const double ion = std::exp(-v * v / (w_ion * w_ion)) * fade * rays *
                               smoothstep(-style.coma, style.coma * 0.5, u);
            light = light + hex(0x5d8cff) * (0.75 * ion);
            // The white dust tail: broad and curved, left behind along the orbit.
            const double centre = style.dust_curve * uu * uu;
            const double w_dust = 0.5 * style.coma + 0.16 * uu;
            const double dv = v - centre;
            const double dust = std::exp(-dv * dv / (w_dust * w_dust)) *
                                std::exp(-uu / (0.7 * style.length)) *
                                smoothstep(-style.coma, style.coma, u);
            light = light + hex(0xfff1d6) * (0.6 * dust);
        }
        // The coma: a bright head, slightly green.
        const double r2 = (dx * dx + dy * dy) / (style.coma * style.coma);
        // The broad green glow is exp(-1.2), about 0.30, at one coma radius; the white core below
        // is negligible there (exp(-40)).
        light = light + hex(0xc8ffe8) * (0.9 * std::exp(-r2 * 1.2));
        light = light + Rgb {1, 1, 1} * (1.2 * std::exp(-r2 * 40.0));
        return light * style.brightness;
    });
}

} // namespace cosmo::pictures
