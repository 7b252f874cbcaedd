// Beyond the stars: galaxies, a nebula, a star cluster, a quasar and the Big Bang.
#include "galaxy.h"
#include "subject_kit.h"

#include <cmath>

namespace cosmo::pictures {

namespace {

// Distant galaxies: small smudges scattered over a picture.
void add_far_galaxies(Canvas& canvas, std::uint32_t seed, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF at {rng.range(8, 248), rng.range(8, 248)};
        add_elliptical_galaxy(canvas, {at, rng.range(4, 9), rng.range(0.3, 0.9), rng.range(0, pi),
                                       hex(0xffe8c8), rng.range(0.2, 0.45)});
    }
}

} // namespace

QImage paint_milky_way() {
    Canvas canvas = subject_canvas();
    // Our own galaxy seen from inside: a glowing band of countless stars across a dark,
    // clear sky, brightest towards its centre low over the mountains.
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        return {mix(hex(0x02040c), hex(0x0c1430), smoothstep(0, 256, p.y())), 1.0};
    });
    const double angle = radians(-52); // the band climbs from lower left to upper right
    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    const QPointF core {70, 200};
    auto band_coords = [&](QPointF p) {
        const double dx = p.x() - core.x();
        const double dy = p.y() - core.y();
        return QPointF(dx * ca + dy * sa, -dx * sa + dy * ca); // along, across
    };
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const QPointF b = band_coords(p);
        const double along = b.x();
        const double across = b.y() + 6 * fbm2(3301, along * 0.02, 0.5, 3);
        const double width = 26 + 10 * std::exp(-along * along / 3000.0);
        const double band = std::exp(-across * across / (width * width));
        const double bulge = std::exp(-(along * along + across * across * 1.5) / 2500.0);
        const double clouds = 0.55 + 0.6 * fbm2(3302, p.x() * 0.03, p.y() * 0.03, 6);
        // The dark dust lane that splits the band down its middle.
        const double rift_width = 5.0 + 4.0 * (0.5 + 0.5 * fbm2(3307, along * 0.015, 0.3, 3));
        const double rift =
            1.0 - 0.85 * std::exp(-std::pow((across + 3) / rift_width, 2.0)) *
                      smoothstep(0.1, 0.6, fbm2(3303, p.x() * 0.025, p.y() * 0.025, 5) + 0.5) *
                      smoothstep(-40, 10, along);
        const Rgb tint = mix(hex(0xc8d4ff), hex(0xffdcaa), bulge + 0.3 * band);
        return tint * ((0.6 * band * clouds + 0.8 * bulge) * clamp01(rift));
    });
    // Far more stars crowd along the band.
    Rng rng(3304);
    for (int i = 0; i < 1600; ++i) {
        const QPointF at {rng.range(0, 256), rng.range(0, 256)};
        const QPointF b = band_coords(at);
        const double keep = 0.25 + 0.75 * std::exp(-b.y() * b.y() / 1600.0);
        const double u = rng.uniform();
        if (rng.uniform() > keep) continue;
        add_star(canvas, at, 0.45 + 0.3 * u, Rgb {1, 0.97, 0.92} * (0.1 + 0.5 * std::pow(u, 6.0)));
    }
    paint_stars(canvas, 3305, canvas.rect(), {90, 1.0, 1.0});
    // Pink glowing clouds of gas in the band.
    add_glow(canvas, {96, 176}, 4, hex(0xff5a8c) * 0.35);
    add_glow(canvas, {118, 152}, 3, hex(0xff5a8c) * 0.3);
    // Mountains against the sky.
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        const double x = p.x();
        const double ridge = 222 - 22 * std::exp(-std::pow((x - 60) / 40, 2.0)) -
                             30 * std::exp(-std::pow((x - 170) / 28, 2.0)) -
                             12 * std::exp(-std::pow((x - 230) / 30, 2.0)) +
                             4 * fbm2(3306, x * 0.05, 0.2, 4);
        return {hex(0x020308), smoothstep(ridge - 0.6, ridge + 0.6, p.y())};
    });
    return canvas.reduced();
}

QImage paint_andromeda_galaxy() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3401, 150);
    // The great spiral next door, tipped so that we see it at a slant.
    SpiralGalaxy m31;
    m31.centre = {128, 128};
    m31.radius = 150;
    m31.squash = 0.32;
    m31.turn = radians(-35);
    m31.arms = 2;
    m31.winding = 3.2;
    m31.bulge = 0.12;
    m31.dust = 0.75;
    m31.brightness = 1.0;
    m31.seed = 3402;
    add_spiral_galaxy(canvas, m31);
    // Its two brightest companions: a small round one close by and a larger oval further out.
    add_elliptical_galaxy(canvas, {{150, 150}, 9, 0.85, 0.0, hex(0xffeed0), 0.9});
    add_elliptical_galaxy(canvas, {{70, 56}, 22, 0.55, radians(-60), hex(0xffe8c8), 0.45});
    return canvas.reduced();
}

QImage paint_elliptical_galaxy() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3501, 120);
    add_far_galaxies(canvas, 3502, 10);
    add_elliptical_galaxy(canvas, {{128, 128}, 150, 0.68, radians(-25), hex(0xffd9a0), 1.1});
    // Globular star clusters swarm round it like bees.
    Rng rng(3503);
    for (int i = 0; i < 70; ++i) {
        const double r = 50 + std::fabs(rng.gaussian()) * 45;
        const double a = rng.range(0, 2 * pi);
        add_star(canvas, {128 + r * std::cos(a), 128 + r * 0.75 * std::sin(a)}, 0.5,
                 hex(0xffe6c0) * rng.range(0.15, 0.4));
    }
    return canvas.reduced();
}

QImage paint_orion_nebula() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3601, 170);
    const QPointF heart {132, 136};
    // A great cloud of glowing gas where new stars are born: pink and red hydrogen,
    // blue-green near the hot young stars at its heart, cut by dark dust.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double x = (p.x() - heart.x()) / 100.0;
        const double y = (p.y() - heart.y()) / 100.0;
        const Vec3 at {x * 2.2, y * 2.2, 0.3};
        const Vec3 warp {fbm(3602, at, 4), fbm(3603, at, 4), 0};
        const double wx = x + 0.22 * warp.x;
        const double wy = y + 0.22 * warp.y;
        // Wings that spread to both sides, and a long tail to the south.
        const double body = std::exp(-(wx * wx / 0.35 + wy * wy / 0.22));
        const double wings =
            std::exp(-std::pow((wy + 0.1 + 0.5 * wx * wx), 2.0) / 0.03) * std::exp(-wx * wx / 0.9);
        const double south = std::exp(-(wx * wx / 0.08 + std::pow(wy - 0.45, 2.0) / 0.25));
        const double gas =
            (body + 0.6 * wings + 0.5 * south) * (0.55 + 0.7 * fbm(3604, at * 2.0 + warp, 6));
        const double centre = std::exp(-(wx * wx + wy * wy) / 0.035);
        const double filaments = std::pow(ridged(3605, at * 1.5 + warp, 5), 3.0);
        // Dark dust: the bay reaching in from the left towards the bright middle.
        const double bay =
            std::exp(-(std::pow(wx + 0.3, 2.0) / 0.05 + std::pow(wy + 0.02, 2.0) / 0.01));
        const double dust =
            clamp01(1.0 - 0.9 * bay - 0.5 * smoothstep(0.35, 0.7, fbm(3606, at * 1.3, 5)));
        const double inner = std::exp(-(wx * wx + wy * wy) / 0.1);
        Rgb light = hex(0xd8324a) * (1.1 * gas) + hex(0xff8a6a) * (0.6 * gas * filaments);
        light = light + hex(0xffa860) * (0.6 * inner * gas);
        light = light + hex(0x7ff0e0) * (0.9 * centre) + hex(0xfff4e0) * (0.6 * centre * centre);
        return light * dust;
    });
    // The small round cloud just north, parted from the big one by a dark lane.
    add_glow(canvas, {150, 62}, 14, hex(0xd8324a) * 0.35);
    add_glow(canvas, {150, 62}, 4, hex(0xfff0e0) * 0.6);
    // The Trapezium: four bright young stars at the heart.
    for (const QPointF& star :
         {QPointF(128, 132), QPointF(134, 130), QPointF(131, 137), QPointF(137, 136)}) {
        add_star(canvas, star, 1.2, hex(0xf0f6ff) * 1.4);
    }
    add_spikes(canvas, {131, 134}, 18, 0.6, hex(0xe8f0ff) * 0.35, 0);
    return canvas.reduced();
}

QImage paint_star_cluster() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3701, 140);
    const QPointF centre {128, 128};
    // A globular cluster: hundreds of thousands of old stars packed into a ball. Stars
    // crowd towards the middle (the Plummer law) until they melt into one glow.
    add_glow(canvas, centre, 30, hex(0xffe2b8) * 0.35);
    add_glow(canvas, centre, 12, hex(0xfff2d8) * 0.4);
    Rng rng(3702);
    const double core = 22;
    for (int i = 0; i < 2600; ++i) {
        const double u = rng.range(0.02, 0.985);
        const double r = core / std::sqrt(std::pow(u, -2.0 / 3.0) - 1.0);
        const double a = rng.range(0, 2 * pi);
        const QPointF at {centre.x() + r * std::cos(a), centre.y() + r * std::sin(a)};
        const double pick = rng.uniform();
        Rgb colour = hex(0xffe7c4);
        if (pick < 0.12)
            colour = hex(0xff9a5a); // red giants
        else if (pick < 0.2)
            colour = hex(0xbcd0ff); // hot blue stragglers
        const double bright = std::pow(rng.uniform(), 3.0);
        add_star(canvas, at, 0.5 + 0.7 * bright, colour * (0.25 + 0.9 * bright));
    }
    return canvas.reduced();
}

QImage paint_quasar() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3801, 150);
    // A far galaxy whose heart outshines all its stars: the galaxy a small tilted spiral,
    // its centre a blinding point, and two thin jets shot out across the picture into
    // great glowing clouds, far wider than the galaxy itself.
    const QPointF centre {128, 128};
    const double turn = radians(-28); // the jets' direction, clockwise from the right
    const double ax = std::cos(turn);
    const double ay = std::sin(turn);
    add_spiral_galaxy(canvas, {.centre = centre,
                               .radius = 60,
                               .squash = 0.5,
                               .turn = turn + pi / 2 + 0.35,
                               .arms = 2,
                               .winding = 2.0,
                               .bulge = 0.25,
                               .dust = 0.4,
                               .brightness = 2.2,
                               .seed = 3803});
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double along = dx * ax + dy * ay;
        const double across = -dx * ay + dy * ax;
        const double dist = std::fabs(along);
        const double knots = 0.6 + 0.6 * std::pow(0.5 + 0.5 * std::sin(dist * 0.3), 4.0);
        const double jet = std::exp(-across * across / 3.0) * smoothstep(6, 16, dist) *
                           smoothstep(112, 92, dist) * knots;
        // The clouds where the jets stop, lumpy and lit from within.
        const double lobe_u = (dist - 102) / 26.0;
        const double lobe_v = across / 36.0;
        const double lumps = 0.55 + 0.6 * fbm2(3802, dx * 0.07, dy * 0.07, 4);
        const double lobe = std::exp(-(lobe_u * lobe_u + lobe_v * lobe_v) * 1.6) * lumps;
        return hex(0xbfe0ff) * (0.8 * jet) + hex(0xd060ff) * (1.0 * lobe) +
               hex(0xff80c0) * (0.45 * lobe * lobe);
    });
    add_halo(canvas, centre, 9, hex(0xcfe2ff) * 1.1, 1.4);
    add_glow(canvas, centre, 7, hex(0xffffff) * 1.6);
    return canvas.reduced();
}

QImage paint_big_bang() {
    Canvas canvas = subject_canvas();
    canvas.fill(hex(0x000000));
    const QPointF centre {128, 128};
    // Everything bursting out of one blinding point: white-hot in the middle, cooling to
    // yellow, orange, red and violet, with matter flung out in streaks.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double x = (p.x() - centre.x()) / 128.0;
        const double y = (p.y() - centre.y()) / 128.0;
        const double r = std::sqrt(x * x + y * y);
        const double angle = std::atan2(y, x);
        const Vec3 round {std::cos(angle) * 2.5, std::sin(angle) * 2.5, r * 2.0};
        const double turbulence = fbm(1901, Vec3 {x * 4, y * 4, 0.5}, 5);
        const double t = r * (1.0 + 0.25 * turbulence);
        static const Rgb stops[] = {hex(0xffffff), hex(0xfff3b0), hex(0xffb040), hex(0xff5a1e),
                                    hex(0xc0206a), hex(0x4a1a9a), hex(0x0a0830)};
        const double streaks =
            std::pow(0.5 + 0.5 * gradient_noise(1902, Vec3 {round.x * 4, round.y * 4, 0.2}), 3.0);
        const double brightness =
            std::exp(-t * 1.2) * (0.8 + 0.5 * streaks) +
            0.3 * std::pow(ridged(1903, round * 1.5, 4), 6.0) * smoothstep(1.3, 0.3, r);
        return ramp(stops, t * 0.95) * brightness * 1.3;
    });
    // Bits of matter rushing outwards.
    Rng rng(1904);
    for (int i = 0; i < 90; ++i) {
        const double a = rng.range(0, 2 * pi);
        const double start = rng.range(25, 110);
        const double len = rng.range(8, 26);
        const QPointF dir {std::cos(a), std::sin(a)};
        const Rgb colour = mix(hex(0xfff0c0), hex(0x9fc0ff), rng.uniform());
        add_streak(canvas, centre + dir * start, centre + dir * (start + len), rng.range(0.5, 1.1),
                   colour * rng.range(0.5, 1.2));
    }
    add_glow(canvas, centre, 14, hex(0xffffff) * 1.2);
    return canvas.reduced();
}

} // namespace cosmo::pictures
