// How big stars end: a supernova, the neutron star it can leave, and a black hole.
#include "subject_kit.h"

#include <QPainterPath>

#include <cmath>

namespace cosmo::pictures {

QImage paint_supernova() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 2901, 160);
    const QPointF centre {128, 128};
    // The blast: a ragged, glowing cloud of torn gas flying out from a blinding centre.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double x = (p.x() - centre.x()) / 100.0;
        const double y = (p.y() - centre.y()) / 100.0;
        const double r = std::sqrt(x * x + y * y);
        const double angle = std::atan2(y, x);
        const Vec3 round {std::cos(angle), std::sin(angle), 0.4};
        // The front is ragged: further out in some directions than in others.
        const double front = 0.78 + 0.13 * fbm(2902, round * 2.0, 3);
        const double s = r / front;
        const Vec3 q {x * 3.0, y * 3.0, 0.7};
        const double filaments = std::pow(ridged(2903, q, 5), 4.0);
        const double clumps = 0.5 + 0.5 * fbm(2904, q * 0.8, 4);
        const double shell = smoothstep(0.35, 0.9, s) * smoothstep(1.08, 0.93, s);
        const double core = std::exp(-std::pow(s / 0.45, 2.0));
        const double rim = std::exp(-std::pow((s - 1.0) / 0.05, 2.0));
        const double rays = std::pow(
            0.5 + 0.5 * gradient_noise(2905, Vec3 {std::cos(angle) * 7, std::sin(angle) * 7, 0.3}),
            4.0);
        Rgb light = mix(hex(0xffb347), hex(0xe0301e), smoothstep(0.5, 1.0, s)) *
                    (1.3 * shell * filaments * (0.4 + clumps));
        light = light + hex(0xff7a3a) * (0.25 * shell * clumps);
        light = light + hex(0x6f9dff) * (0.6 * rim * clumps);
        light = light + hex(0xb48cff) * (0.4 * core * clumps);
        light = light + hex(0xfff0d0) * (0.7 * rays * std::exp(-r / 0.3));
        return light;
    });
    add_halo(canvas, centre, 14, hex(0xfff2c0) * 0.9, 1.2);
    add_spikes(canvas, centre, 90, 1.3, hex(0xfff4e0) * 0.8, radians(12));
    add_spikes(canvas, centre, 45, 0.9, hex(0xfff4e0) * 0.5, radians(57));
    add_glow(canvas, centre, 9, hex(0xffffff) * 1.5);
    return canvas.reduced();
}

QImage paint_neutron_star() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3001, 170);
    const QPointF centre {128, 128};
    const double tilt = radians(28); // the magnetic axis, leaning from the upright
    const double ax = std::sin(tilt);
    const double ay = -std::cos(tilt);
    // Two beams of radio light shine from the magnetic poles, like a lighthouse.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double along = dx * ax + dy * ay;
        const double across = -dx * ay + dy * ax;
        const double dist = std::fabs(along);
        const double width = 3 + dist * 0.22;
        const double beam = std::exp(-across * across / (width * width)) *
                            smoothstep(10, 30, dist) * std::exp(-dist / 170.0);
        const double core = std::exp(-across * across / (width * width * 0.12));
        return hex(0x8f6bff) * (0.55 * beam) + hex(0xd8ccff) * (0.5 * beam * core);
    });
    // Magnetic field lines: loops from pole to pole, r = L sin^2 of the angle from the axis.
    {
        CanvasPainter painter(canvas);
        painter.translate(centre);
        painter.rotate(28);
        painter.setBrush(Qt::NoBrush);
        for (double size : {34.0, 52.0, 76.0, 104.0}) {
            painter.setPen(QPen(qcolour(hex(0x6fb8ff), 0.55 - size / 400.0), 1.1));
            for (double side : {-1.0, 1.0}) {
                QPainterPath loop;
                bool started = false;
                for (int i = 0; i <= 180; ++i) {
                    const double theta = radians(i);
                    const double r = size * std::pow(std::sin(theta), 2.0);
                    if (r < 15) {
                        started = false;
                        continue;
                    }
                    const QPointF q(side * r * std::sin(theta), -r * std::cos(theta));
                    if (!started) {
                        loop.moveTo(q);
                        started = true;
                    } else {
                        loop.lineTo(q);
                    }
                }
                painter.drawPath(loop);
            }
        }
    }
    // The star: a city-sized ball, hotter and bluer than any ordinary star.
    add_halo(canvas, centre, 18, hex(0x8fb0ff) * 0.6, 1.5);
    Body star;
    star.centre = centre;
    star.radius = 15;
    star.light = {-0.5, -0.5, 0.7};
    paint_body(canvas, star, [](const SurfacePoint& s) {
        return Material {mix(hex(0xb8ccff), hex(0xe8f0ff), 0.5 + 0.5 * fbm(3002, s.dir * 3.0, 3)),
                         0, hex(0x5a78c8) * 0.5};
    });
    add_glow(canvas, centre, 12, hex(0xd0e0ff) * 0.35);
    return canvas.reduced();
}

QImage paint_black_hole() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 3101, 200);
    const QPointF centre {128, 124};
    const double shadow = 34;   // the black disc no light escapes from
    const double inner = 50;    // the inner edge of the hot disc of gas
    const double outer = 124;   // its outer edge
    const double squash = 0.26; // the disc is seen nearly edge-on
    // The colour and brightness of the disc of gas at a distance r (pixels) on a side
    // (-1 left, coming towards us and brighter, +1 right).
    auto disc_light = [&](double r, double side) -> Rgb {
        if (r < inner - 2 || r > outer) return {};
        const double t = (r - inner) / (outer - inner);
        static const Rgb stops[] = {hex(0xfff8e0), hex(0xffd070), hex(0xff8a2a), hex(0xc03a10),
                                    hex(0x401005)};
        const double bright = smoothstep(inner - 2, inner + 3, r) * std::pow(1 - t, 0.9) *
                              smoothstep(outer, outer - 20, r);
        return ramp(stops, t) * (1.5 * bright * (1.0 - 0.45 * side));
    };
    auto swirl = [&](double r, double angle) {
        return 0.8 + 0.35 * fbm2(3102, r * 0.09, angle * 2.0 + r * 0.05, 3);
    };
    // The far half of the disc, bent up over the top of the black hole and, fainter,
    // under it.
    canvas.add(canvas.rect(), [&](QPointF p) -> Rgb {
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double rho = std::sqrt(dx * dx + dy * dy);
        if (rho < shadow) return {};
        const double angle = std::atan2(dy, dx);
        const double up = std::max(0.0, -dy / rho);
        const double down = std::max(0.0, dy / rho);
        const double over = rho - shadow * 1.04;
        const double top = over < 0 ? 0 : 1;
        const double side = dx / rho;
        Rgb light = disc_light(inner + over * 1.7, side) * (1.0 * std::pow(up, 0.5) * top);
        light = light + disc_light(inner + over * 6.0, side) * (0.45 * std::pow(down, 0.8) * top);
        // The photon ring: light that circled the hole before escaping.
        light =
            light + hex(0xfff0c8) * (0.7 * std::exp(-std::pow((rho - shadow * 1.04) / 0.9, 2.0)));
        return light * swirl(rho, angle);
    });
    // The flat disc itself: its far side above the middle line, its near side below.
    auto flat_disc = [&](bool near_side) {
        canvas.add(canvas.rect(), [&, near_side](QPointF p) -> Rgb {
            const double dx = p.x() - centre.x();
            const double dy = (p.y() - centre.y()) / squash;
            if ((dy > 0) != near_side) return {};
            const double r = std::sqrt(dx * dx + dy * dy);
            // Where the black hole hides the far side, nothing shows.
            if (!near_side && std::hypot(p.x() - centre.x(), p.y() - centre.y()) < shadow)
                return {};
            return disc_light(r, dx / std::max(r, 1.0)) * swirl(r, std::atan2(dy, dx));
        });
    };
    flat_disc(false);
    canvas.shade(canvas.rect(), [&](QPointF p) -> Rgba {
        const double rho = std::hypot(p.x() - centre.x(), p.y() - centre.y());
        return {{0, 0, 0}, smoothstep(shadow + 0.7, shadow - 0.7, rho)};
    });
    flat_disc(true);
    return canvas.reduced();
}

} // namespace cosmo::pictures
