#pragma once

#include "canvas.h"

#include <QPointF>

#include <cstdint>

namespace cosmo::pictures {

// How big a comet looks.
struct CometStyle {
    double coma = 10;           // radius of the glowing head
    double length = 200;        // length of the tails
    double dust_curve = 0.0018; // how fast the dust tail bends aside (the sign picks the side)
    double brightness = 1.0;
};

// A comet: a glowing head with a straight blue gas tail and a broad, curved white dust tail,
// both pointing away from the Sun (`away` is a unit direction).
void paint_comet(Canvas& canvas, const QPointF& head, const QPointF& away, const CometStyle& style,
                 std::uint32_t seed);

} // namespace cosmo::pictures
