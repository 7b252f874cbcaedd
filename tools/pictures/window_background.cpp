// The backgrounds of the windows: deep space behind most windows and the status bar.
#include "galaxy.h"
#include "noise.h"
#include "space_kit.h"
#include "window_pictures.h"

#include <cmath>

namespace cosmo::pictures {

namespace {

// Softly squeezes everything brighter than `knee` so that text laid on the picture stays
// easy to read: no broad bright patches, only small points of light.
void keep_dark(Canvas& canvas, double knee) {
    canvas.remap([&](QPointF, Rgba c) {
        const double l = luminance(c.colour);
        if (l > knee) c.colour = c.colour * ((knee + (l - knee) * 0.35) / l);
        return c;
    });
}

} // namespace

QImage paint_galaxy_background() {
    Canvas canvas(800, 600, 2);
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        const double x = p.x() / 800.0;
        const double y = p.y() / 600.0;
        Rgb c = mix(hex(0x03040c), hex(0x070a1c), y);
        // Faint clouds of gas, violet and blue.
        const double veil = smoothstep(0.0, 0.8, fbm2(4001, x * 3.2, y * 2.4, 6));
        const double tint = 0.5 + 0.5 * fbm2(4002, x * 1.5, y * 1.5, 3);
        c = c + mix(hex(0x1c0f34), hex(0x0c1c3c), tint) * (0.8 * veil);
        return {c, 1.0};
    });
    paint_stars(canvas, 4003, canvas.rect(), {1500, 0.9, 1.0});
    // A spiral galaxy in the upper right and a small far one lower left.
    SpiralGalaxy main;
    main.centre = {585, 190};
    main.radius = 190;
    main.squash = 0.5;
    main.turn = radians(-28);
    main.arms = 2;
    main.winding = 2.4;
    main.bulge = 0.13;
    main.bar = 0;
    main.dust = 0.55;
    main.brightness = 0.45;
    main.seed = 4004;
    add_spiral_galaxy(canvas, main);
    SpiralGalaxy far = main;
    far.centre = {140, 470};
    far.radius = 48;
    far.squash = 0.7;
    far.turn = radians(40);
    far.brightness = 0.35;
    far.seed = 4005;
    add_spiral_galaxy(canvas, far);
    // A few bright stars with soft rays.
    Rng rng(4006);
    for (int i = 0; i < 9; ++i) {
        const QPointF at {rng.range(20, 780), rng.range(20, 580)};
        const Rgb colour = mix(hex(0xdfe8ff), hex(0xfff0d8), rng.uniform());
        add_star(canvas, at, 1.1, colour * 0.9);
        add_spikes(canvas, at, rng.range(8, 16), 0.5, colour * 0.35, 0);
    }
    keep_dark(canvas, 0.3);
    return canvas.reduced();
}

QImage paint_status_bar() {
    Canvas canvas(780, 40, 2);
    canvas.shade(canvas.rect(), [](QPointF p) -> Rgba {
        const double t = p.y() / 40.0;
        Rgb c = mix(hex(0x12264e), hex(0x060e24), smoothstep(0.0, 1.0, t));
        // A lighter line along the top edge, like the edge of a panel catching light.
        c = c + hex(0x3a5a9a) * (0.6 * std::exp(-p.y() / 1.2));
        c = c + hex(0x0a1430) * (0.5 * fbm2(4101, p.x() * 0.01, t * 2, 3));
        return {c, 1.0};
    });
    paint_stars(canvas, 4102, canvas.rect(), {110, 0.45, 0.9});
    return canvas.reduced();
}

} // namespace cosmo::pictures
