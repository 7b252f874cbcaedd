#pragma once

#include "body.h"
#include "canvas.h"

#include <functional>

namespace cosmo::pictures {

// A flat ring system round a body's equator. The profile gives, for a distance from the
// centre in body radii, the colour of the ring and how much of the light it stops.
struct Rings {
    double inner = 1.2;
    double outer = 2.3;
    std::function<Rgba(double)> profile;
};

// Paints the half of the rings behind the body (front = false) or the half in front of it
// (front = true): paint the back half, then the body, then the front half. The body's
// shadow falls on the rings.
void paint_rings(Canvas& canvas, const Body& body, const Rings& rings, bool front);

// How much light reaches a point of the body (view space, body radii) past the rings.
double light_past_rings(const Body& body, const Rings& rings, const Vec3& point);

} // namespace cosmo::pictures
