// Maps of the far Solar System: the Kuiper Belt and the Oort Cloud round a small Sun.
#include "subject_kit.h"

#include <QPainterPath>

#include <cmath>

namespace cosmo::pictures {

namespace {

// The Sun as a small bright dot in the middle of a map.
void add_small_sun(Canvas& canvas, const QPointF& at, double size) {
    add_halo(canvas, at, size * 1.6, hex(0xffb040) * 0.6, 1.5);
    add_glow(canvas, at, size, hex(0xfff6d0) * 1.6);
}

// The orbits of the planets as thin ovals, seen from a little above their plane.
void draw_planet_orbits(Canvas& canvas, const QPointF& sun, double pixels_per_au, double squash,
                        int outermost) {
    struct Planet {
        double au;
        double size;
        double place; // degrees along the orbit
        unsigned colour;
    };
    static constexpr Planet planets[] = {
        {0.39, 0.9, 40, 0xb0a8a0},  {0.72, 1.1, 200, 0xf0d8a0}, {1.0, 1.2, 120, 0x5a90ff},
        {1.52, 1.0, 300, 0xe0704a}, {5.2, 2.2, 230, 0xe0c090},  {9.58, 2.0, 30, 0xf0dca8},
        {19.2, 1.7, 150, 0xa8e4ec}, {30.1, 1.7, 280, 0x5a84ff},
    };
    CanvasPainter painter(canvas);
    for (int i = 0; i < outermost; ++i) {
        const Planet& p = planets[i];
        const double rx = p.au * pixels_per_au;
        if (rx < 3) continue;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(qcolour(hex(0x7f9ad0), 0.5), 0.7));
        painter.drawEllipse(sun, rx, rx * squash);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qcolour(hex(p.colour)));
        const QPointF at {sun.x() + rx * std::cos(radians(p.place)),
                          sun.y() + rx * squash * std::sin(radians(p.place))};
        painter.drawEllipse(at, p.size, p.size);
    }
}

} // namespace

QImage paint_kuiper_belt() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2201, 90);
    const QPointF sun {128, 132};
    const double scale = 2.3; // pixels per astronomical unit
    const double squash = 0.42;
    // A wide ring of icy bodies beyond Neptune, from about 30 to 50 units from the Sun.
    Rng rng(2202);
    for (int i = 0; i < 2600; ++i) {
        const double r =
            (30 + 20 * std::pow(rng.uniform(), 0.8) + 4 * rng.gaussian() * 0.3) * scale;
        const double a = rng.range(0, 2 * pi);
        const double height = rng.gaussian() * 4.5; // the belt is thick, not a thin sheet
        const QPointF at {sun.x() + r * std::cos(a), sun.y() + r * squash * std::sin(a) + height};
        const double bright = rng.range(0.15, 0.6);
        add_star(canvas, at, 0.5, mix(hex(0xbcd8ff), hex(0xe8e0d8), rng.uniform()) * bright);
    }
    // A faint glow shows the shape of the whole belt.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = (p.x() - sun.x()) / scale;
        const double dy = (p.y() - sun.y()) / (scale * squash);
        const double r = std::sqrt(dx * dx + dy * dy);
        return hex(0x5a7ab8) * (0.12 * std::exp(-std::pow((r - 40) / 9.0, 2.0)));
    });
    draw_planet_orbits(canvas, sun, scale, squash, 8);
    // Pluto, the best known member of the belt, on its tilted, stretched orbit.
    {
        CanvasPainter painter(canvas);
        painter.setBrush(Qt::NoBrush);
        QPen dashed(qcolour(hex(0xe8c8a0), 0.6), 0.8);
        dashed.setDashPattern({3, 3});
        painter.setPen(dashed);
        painter.save();
        painter.translate(sun + QPointF(-10 * scale * 0.25, 0));
        painter.rotate(-7);
        painter.drawEllipse(QPointF(0, 0), 39.5 * scale, 39.5 * scale * squash * 0.97);
        painter.restore();
        painter.setPen(Qt::NoPen);
        painter.setBrush(qcolour(hex(0xe8c8a0)));
        painter.drawEllipse(QPointF(sun.x() + 36 * scale, sun.y() - 6), 2.0, 2.0);
    }
    add_small_sun(canvas, sun, 4);
    return canvas.reduced();
}

QImage paint_oort_cloud() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2301, 60);
    const QPointF sun {128, 128};
    // A giant ball of icy bodies surrounding the whole Solar System, far beyond the
    // planets and the flat Kuiper Belt in the middle.
    // Drawn as a hollow bubble: the icy bodies lie in a thin outer shell, so they crowd
    // together round its edge, where we look along the shell, and the middle stays clear.
    const double shell_radius = 112;
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double r = std::hypot(p.x() - sun.x(), p.y() - sun.y()) / shell_radius;
        if (r >= 1.02) return {};
        // The length of our sight line inside a shell between 0.8 and 1 of the radius.
        const double outer = std::sqrt(std::max(0.0, 1 - r * r));
        const double inner = r < 0.8 ? std::sqrt(0.64 - r * r) : 0.0;
        const double edge = smoothstep(1.02, 0.99, r);
        return hex(0x5078c8) * (0.55 * (outer - inner) * edge);
    });
    Rng rng(2302);
    for (int i = 0; i < 1500; ++i) {
        // Evenly in all directions, in the thin shell.
        const double z = rng.range(-1, 1);
        const double a = rng.range(0, 2 * pi);
        const double ring = std::sqrt(1 - z * z);
        const double r = shell_radius * rng.range(0.82, 1.0);
        const QPointF at {sun.x() + r * ring * std::cos(a), sun.y() + r * ring * std::sin(a)};
        const double bright = rng.range(0.25, 0.8);
        add_star(canvas, at, 0.6, mix(hex(0xbcd8ff), hex(0xe8f0ff), rng.uniform()) * bright);
    }
    // A faint sheen on the upper left of the bubble shows that it is round.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = (p.x() - sun.x()) / shell_radius;
        const double dy = (p.y() - sun.y()) / shell_radius;
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r >= 1) return {};
        const double side = std::max(0.0, (-dx - dy) / std::max(r, 1e-6) * 0.7);
        return hex(0x9ab8ff) * (0.18 * side * smoothstep(0.75, 0.98, r) * smoothstep(1.0, 0.97, r));
    });
    // The Kuiper Belt: a small flat ring round the Sun.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = p.x() - sun.x();
        const double dy = (p.y() - sun.y()) / 0.35;
        const double r = std::sqrt(dx * dx + dy * dy);
        return hex(0x9ab8ff) * (0.45 * std::exp(-std::pow((r - 17) / 4.0, 2.0)));
    });
    draw_planet_orbits(canvas, sun, 0.36, 0.35, 8);
    add_small_sun(canvas, sun, 3);
    // A comet falling in from the cloud on a long path.
    {
        CanvasPainter painter(canvas);
        QPen dashed(qcolour(hex(0xfff0c0), 0.7), 0.9);
        dashed.setDashPattern({3, 3});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(181, 68);
        path.quadTo(150, 92, 133, 124);
        painter.drawPath(path);
    }
    // Its tail points away from the Sun.
    const QPointF head {181, 68};
    const QPointF away = QPointF(head.x() - sun.x(), head.y() - sun.y()) /
                         std::hypot(head.x() - sun.x(), head.y() - sun.y());
    canvas.add(QRectF(head.x() - 6, head.y() - 30, 36, 36), [&](QPointF p) -> Rgb {
        const double dx = p.x() - head.x();
        const double dy = p.y() - head.y();
        const double u = dx * away.x() + dy * away.y();
        const double v = -dx * away.y() + dy * away.x();
        if (u < 0) return {};
        const double w = 0.8 + u * 0.12;
        return hex(0xbfe0ff) * (0.7 * std::exp(-v * v / (w * w)) * std::exp(-u / 10.0));
    });
    add_glow(canvas, head, 2.0, hex(0xe0fff4) * 1.3);
    return canvas.reduced();
}

} // namespace cosmo::pictures
