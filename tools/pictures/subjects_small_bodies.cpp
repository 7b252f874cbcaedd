// Asteroids, comets, meteors and meteorites: the small bodies of the Solar System.
#include "comet.h"
#include "craters.h"
#include "subject_kit.h"

#include <QPainterPath>

#include <cmath>
#include <vector>

namespace cosmo::pictures {

namespace {

// A potato-shaped outline: an ellipse of the given squash, turned by `turn` and roughened by
// noise round its edge.
std::function<double(double)> lumpy_outline(std::uint32_t seed, double squash, double turn,
                                            double roughness) {
    return [=](double angle) {
        const double a = angle - turn;
        const double ellipse =
            1.0 / std::sqrt(std::pow(std::cos(a), 2.0) + std::pow(std::sin(a) / squash, 2.0));
        const Vec3 round {std::cos(angle) * 1.3, std::sin(angle) * 1.3, 0.5};
        return ellipse * (1.0 + roughness * fbm(seed, round, 3));
    };
}

// A grey or brown rock: craters and knobbly ground, lit from the side.
void paint_rock(Canvas& canvas, const Body& body, std::uint32_t seed, const Rgb& dark,
                const Rgb& light, int crater_count, double bump) {
    const auto craters = scatter_craters(seed, crater_count, 0.04, 0.35);
    Shading shading;
    shading.ambient = 0.03;
    shading.bump = bump;
    shading.height = [&](const Vec3& d) {
        return crater_height(craters, d) + 0.05 * fbm(seed + 1, d * 3.0, 5);
    };
    auto texture = [&](const SurfacePoint& s) {
        const double n = fbm(seed + 2, s.dir * 4.0, 5);
        return Material {mix(dark, light, 0.5 + 0.5 * n)};
    };
    paint_body(canvas, body, texture, shading);
}

} // namespace

QImage paint_asteroids() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 201, 180);
    // Two far-off companions first, then the big one in front.
    Body far1;
    far1.centre = {214, 40};
    far1.radius = 14;
    far1.light = {-0.7, -0.4, 0.6};
    far1.outline = lumpy_outline(22, 0.7, 0.4, 0.12);
    paint_rock(canvas, far1, 23, hex(0x4d4640), hex(0x8f857a), 20, 0.6);
    Body far2 = far1;
    far2.centre = {32, 222};
    far2.radius = 9;
    far2.outline = lumpy_outline(24, 0.6, -0.8, 0.15);
    paint_rock(canvas, far2, 25, hex(0x4a4540), hex(0x7e776e), 12, 0.6);
    Body big;
    big.centre = {124, 132};
    big.radius = 78;
    big.light = {-0.75, -0.45, 0.5};
    big.outline = lumpy_outline(26, 0.55, radians(-25), 0.14);
    paint_rock(canvas, big, 27, hex(0x5a5047), hex(0xa39583), 70, 0.9);
    return canvas.reduced();
}

QImage paint_comets() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 301, 170);
    // The Sun low in the left corner; the tails stream away from it.
    const QPointF sun {-6, 262};
    add_halo(canvas, sun, 20, hex(0xffc860) * 0.9, 1.3);
    paint_star_disc(canvas, sun, 30, {hex(0xfff4b0), hex(0xf08010), 0.05, 0.1, 302});
    add_glow(canvas, sun, 24, hex(0xfff0c0) * 0.5);
    const QPointF head {88, 176};
    const double dx = head.x() - sun.x();
    const double dy = head.y() - sun.y();
    const double len = std::sqrt(dx * dx + dy * dy);
    paint_comet(canvas, head, {dx / len, dy / len}, {11, 230, -0.0022, 1.0}, 31);
    return canvas.reduced();
}

QImage paint_meteors() {
    Canvas canvas = subject_canvas();
    // A clear night sky over dark hills.
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        return {mix(hex(0x030616), hex(0x1a2448), smoothstep(40, 240, p.y())), 1.0};
    });
    paint_stars(canvas, 401, canvas.rect(), {260, 0.8, 1.0});
    // Meteors of a shower all seem to fly out of one point of the sky.
    const QPointF radiant {20, 10};
    struct Streak {
        double angle, start, end, width;
        unsigned colour;
    };
    static constexpr Streak streaks[] = {
        {0.55, 70, 190, 1.6, 0xf8fbff},  {0.95, 60, 130, 1.1, 0xd8ffe4},
        {0.25, 120, 200, 1.0, 0xfff0c8}, {1.25, 110, 170, 0.9, 0xe8f0ff},
        {0.72, 150, 215, 0.8, 0xffffff},
    };
    for (const Streak& s : streaks) {
        const QPointF dir {std::cos(s.angle), std::sin(s.angle)};
        add_streak(canvas, radiant + dir * s.start, radiant + dir * s.end, s.width,
                   hex(s.colour) * 1.4);
        add_glow(canvas, radiant + dir * s.end, s.width * 1.6, hex(s.colour) * 0.6);
    }
    // Rolling hills and a few trees against the sky.
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        const double x = p.x();
        double ground = 214 + 10 * std::sin(x * 0.023 + 1.0) + 6 * std::sin(x * 0.061) +
                        3 * fbm2(402, x * 0.04, 0.0, 3);
        // Pointed fir trees on the right-hand hill.
        for (double tx : {168.0, 181.0, 196.0, 232.0}) {
            const double d = std::fabs(x - tx);
            const double h = 34 - (tx - 160) * 0.12;
            ground = std::min(ground, 214 - h + d * 2.6 + 2.0 * std::fabs(std::sin(d * 1.3)));
        }
        const double edge = smoothstep(ground - 0.6, ground + 0.6, p.y());
        return {hex(0x03050a), edge};
    });
    return canvas.reduced();
}

QImage paint_meteorites() {
    Canvas canvas = subject_canvas();
    // Dusk over a sandy plain, with a meteor still burning in the sky.
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        const double t = p.y() / 150.0;
        return {mix(hex(0x0d1330), hex(0xc97b4a), smoothstep(0.2, 1.0, t)), 1.0};
    });
    paint_stars(canvas, 2001, QRectF(0, 0, 256, 80), {50, 0.5, 1.0});
    add_streak(canvas, {170, 14}, {212, 46}, 1.1, hex(0xfff2d0) * 1.3);
    const double horizon = 150;
    const QPointF rock_at {126, 172};
    canvas.shade(QRectF(0, horizon - 1, 256, 256 - horizon + 1), [&](QPointF p) -> Rgba {
        const double depth = (p.y() - horizon) / (256 - horizon);
        const double grain = fbm2(2002, p.x() * 0.08 / (0.2 + depth), p.y() * 0.3, 4);
        Rgb sand = mix(hex(0x8a6a4c), hex(0xc79c6e), 0.5 + 0.3 * grain);
        sand = sand * (0.65 + 0.45 * depth);
        // A shallow pit dug by the fall, and the rock's shadow to the lower right.
        const double ex = (p.x() - rock_at.x()) / 88.0;
        const double ey = (p.y() - rock_at.y() - 16) / 28.0;
        const double r = std::sqrt(ex * ex + ey * ey);
        sand = sand * (1.0 - 0.35 * smoothstep(1.0, 0.6, r) * smoothstep(0.0, 0.1, -ey + 0.2));
        sand =
            sand * (1.0 + 0.25 * std::exp(-std::pow((r - 1.05) / 0.1, 2.0)) * (ey < 0 ? 1 : 0.4));
        const double sx = (p.x() - rock_at.x() - 22) / 58.0;
        const double sy = (p.y() - rock_at.y() - 26) / 12.0;
        sand = sand * (1.0 - 0.55 * smoothstep(1.0, 0.4, std::sqrt(sx * sx + sy * sy)));
        return {sand, smoothstep(horizon - 0.5, horizon + 0.5, p.y())};
    });
    // The meteorite: black fusion crust with thumbprint hollows and glints of iron.
    Body rock;
    rock.centre = rock_at;
    rock.radius = 58;
    rock.light = {-0.55, -0.7, 0.45};
    rock.outline = lumpy_outline(2003, 0.62, radians(-8), 0.1);
    const auto hollows = scatter_craters(2004, 60, 0.12, 0.3);
    Shading shading;
    shading.ambient = 0.06;
    shading.bump = 1.1;
    shading.height = [&](const Vec3& d) {
        return 0.6 * crater_height(hollows, d) + 0.03 * fbm(2005, d * 4.0, 4);
    };
    auto texture = [&](const SurfacePoint& s) {
        const double n = fbm(2006, s.dir * 6.0, 4);
        Material m {mix(hex(0x1e1814), hex(0x4a3a2c), 0.5 + 0.5 * n)};
        const double metal = smoothstep(0.55, 0.75, fbm(2007, s.dir * 16.0, 2));
        m.albedo = mix(m.albedo, hex(0x9a9690), metal * 0.6);
        m.shine = 0.25 + 0.5 * metal;
        return m;
    };
    paint_body(canvas, rock, texture, shading);
    return canvas.reduced();
}

QImage paint_halleys_comet() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2101, 140);
    // A map of the comet's long oval path, seen slightly from above: the Sun near one end,
    // the paths of Jupiter, Saturn, Uranus and Neptune as thin rings, and the far end out
    // past Neptune.
    const QPointF sun {62, 150};
    const double squash = 0.45;
    const double au = 4.9; // pixels per astronomical unit
    auto ring_point = [&](double radius_au, double degrees) {
        return QPointF(sun.x() + radius_au * au * std::cos(radians(degrees)),
                       sun.y() + radius_au * au * squash * std::sin(radians(degrees)));
    };
    CanvasPainter painter(canvas);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(qcolour(hex(0x6f86b8), 0.55), 0.8));
    for (double orbit : {5.2, 9.6, 19.2, 30.1}) {
        painter.drawEllipse(sun, orbit * au, orbit * au * squash);
    }
    // Halley's orbit: eccentricity 0.967 and 17.8 units from its middle to either end.
    const double a = 17.8 * au;
    const double e = 0.967;
    const double b = a * std::sqrt(1 - e * e);
    const double turn = radians(-12);
    auto orbit_point = [&](double anomaly) {
        const double x = a * (e - std::cos(anomaly));
        const double y = b * std::sin(anomaly);
        return QPointF(sun.x() + x * std::cos(turn) - y * squash * std::sin(turn),
                       sun.y() + x * std::sin(turn) + y * squash * std::cos(turn));
    };
    QPainterPath path(orbit_point(0));
    for (int i = 1; i <= 360; ++i)
        path.lineTo(orbit_point(radians(i)));
    QPen dashed(qcolour(hex(0xffe9a8), 0.85), 1.1);
    dashed.setDashPattern({4, 3});
    painter.setPen(dashed);
    painter.drawPath(path);
    struct Planet {
        double orbit, degrees, size;
        unsigned colour;
    };
    static constexpr Planet planets[] = {
        {5.2, -60, 2.6, 0xd8b48a},
        {9.6, 120, 2.4, 0xe8d6a0},
        {19.2, 30, 2.1, 0xa8e0e8},
        {30.1, -110, 2.1, 0x5f86e8},
    };
    painter.setPen(Qt::NoPen);
    for (const Planet& p : planets) {
        painter.setBrush(qcolour(hex(p.colour)));
        painter.drawEllipse(ring_point(p.orbit, p.degrees), p.size, p.size);
    }
    painter.end();
    add_glow(canvas, sun, 6, hex(0xfff3c0) * 1.5);
    add_halo(canvas, sun, 5, hex(0xffc860) * 0.5, 1.4);
    // The comet on its way out, its tails pointing away from the Sun.
    const QPointF head = orbit_point(radians(-58));
    const double dx = head.x() - sun.x();
    const double dy = head.y() - sun.y();
    const double len = std::sqrt(dx * dx + dy * dy);
    paint_comet(canvas, head, {dx / len, dy / len}, {6, 110, 0.004, 1.0}, 2102);
    return canvas.reduced();
}

} // namespace cosmo::pictures
