#pragma once

#include "canvas.h"
#include "colour.h"

#include <QPointF>

#include <cstdint>

namespace cosmo::pictures {

// A spiral galaxy: a yellow bulge, blue arms with pink star-forming knots and dark dust.
struct SpiralGalaxy {
    QPointF centre;
    double radius = 100; // of the disc, along its long axis (pixels)
    double squash = 1.0; // short axis / long axis: 1 face-on, small when seen edge-on
    double turn = 0;     // the long axis turned clockwise (radians)
    int arms = 2;
    double winding = 2.2; // how tightly the arms wind
    double bulge = 0.18;  // radius of the bulge as a share of the radius
    double bar = 0;       // length of a central bar as a share of the radius
    double dust = 0.6;    // how dark the dust lanes are
    double brightness = 1.0;
    std::uint32_t seed = 1;
};

void add_spiral_galaxy(Canvas& canvas, const SpiralGalaxy& galaxy);

// An elliptical galaxy: a smooth, yellow glow, brightest in the middle.
struct EllipticalGalaxy {
    QPointF centre;
    double radius = 60; // where the glow has faded to about a tenth (pixels)
    double squash = 0.7;
    double turn = 0;
    Rgb colour {1.0, 0.85, 0.62};
    double brightness = 1.0;
};

void add_elliptical_galaxy(Canvas& canvas, const EllipticalGalaxy& galaxy);

} // namespace cosmo::pictures
