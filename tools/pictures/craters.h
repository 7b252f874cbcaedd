#pragma once

#include "vec3.h"

#include <cstdint>
#include <vector>

namespace cosmo::pictures {

// A bowl-shaped crater on a round body; sizes are angles seen from the body's centre.
struct Crater {
    Vec3 centre;
    double radius = 0.05;
    double depth = 1.0;
    double cos_reach = 1.0; // cosine of the angle beyond which the crater leaves no mark
};

// Scatters craters over the whole body, many small ones and few large ones.
std::vector<Crater> scatter_craters(std::uint32_t seed, int count, double smallest, double largest);

// The height the craters give a point of the surface: a dished floor, a raised rim and a
// little thrown-out ground round it.
double crater_height(const std::vector<Crater>& craters, const Vec3& dir);

// Bright streaks of thrown-out rock round a young crater: 0 far away, up to 1 on a ray.
double ray_brightness(const Vec3& dir, const Vec3& centre, double radius, std::uint32_t seed);

} // namespace cosmo::pictures
