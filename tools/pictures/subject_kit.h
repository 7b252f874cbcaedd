#pragma once

#include "body.h"
#include "canvas.h"
#include "colour.h"
#include "noise.h"
#include "space_kit.h"
#include "subjects.h"

namespace cosmo::pictures {

// A square subject canvas painted at twice its size.
inline Canvas subject_canvas() {
    return Canvas(subject_size, subject_size, 2);
}

// The usual ground of a subject: deep space with a sprinkling of faint stars.
inline void paint_sky(Canvas& canvas, std::uint32_t seed, int stars = 160) {
    paint_deep_space(canvas, seed);
    paint_stars(canvas, seed + 1, canvas.rect(), {stars, 0.8, 1.0});
}

// A soft mask that is 1 within `radius` (radians) of a centre on a sphere and fades out over
// `edge`. The straight-line distance stands in for the angle: close enough for spots.
inline double spot(const Vec3& dir, const Vec3& centre, double radius, double edge) {
    return smoothstep(radius + edge, radius - edge, length(dir - centre));
}

inline Vec3 at_deg(double lat, double lon) {
    return from_lat_lon(radians(lat), radians(lon));
}

} // namespace cosmo::pictures
