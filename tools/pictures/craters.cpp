/*
 * Makes a seeded set of craters on a unit sphere and evaluates two fields from them: the summed
 * crater relief in a direction, and the bright ray streaks round one crater. scatter_craters
 * precomputes each crater's cos_reach, so crater_height can skip a distant crater with one dot
 * product.
 */
#include "craters.h"

#include "colour.h"
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace cosmo::pictures {

std::vector<Crater> scatter_craters(std::uint32_t seed, int count, double smallest,
                                    double largest) {
    Rng rng(seed);
    std::vector<Crater> craters;
    craters.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A uniform z and a uniform longitude give centres spread evenly over the sphere's area.
        const double z = rng.range(-1, 1);
        const double lon = rng.range(0, 2 * pi);
        const double ring = std::sqrt(1 - z * z);
        const Vec3 centre {ring * std::cos(lon), ring * std::sin(lon), z};
        // Sizes follow a steep power law: small craters are far more common.
        const double u = rng.uniform();
        // u^2.2 favours small values: u = 0.5 gives an exponent of about 0.22, so with smallest
        // 0.01 and largest 0.1 the radius is about 0.0165.
        const double radius = smallest * std::pow(largest / smallest, std::pow(u, 2.2));
        // The crater reaches 1.8 radii. Beyond that the rim term is below exp(-5.2), about 0.006,
        // so cutting it off there loses little.
        craters.push_back({centre, radius, rng.range(0.6, 1.0), std::cos(radius * 1.8)});
    }
    return craters;
}

double crater_height(const std::vector<Crater>& craters, const Vec3& dir) {
    double h = 0;
    for (const Crater& c : craters) {
        const double cosine = dot(dir, c.centre);
        if (cosine < c.cos_reach) continue;
        // min guards acos against a cosine just above 1 from rounding. d is the angular distance
        // measured in crater radii.
        const double d = std::acos(std::min(1.0, cosine)) / c.radius;
        const double scale = c.depth * c.radius;
        // A dished floor, flat in large craters, and a rounded rim that slopes away outside.
        const double bowl = d < 1 ? std::max(0.8 * (d * d - 1.0), -0.5) : 0.0;
        // The rim falls off more steeply inside (0.18) than outside (0.35).
        const double spread = d < 1 ? 0.18 : 0.35;
        h += scale * (bowl + 0.22 * std::exp(-(d - 1) * (d - 1) / (spread * spread)));
    }
    return h;
}

double ray_brightness(const Vec3& dir, const Vec3& centre, double radius, std::uint32_t seed) {
    const double dist = angle_between(dir, centre);
    if (dist > radius * 14) return 0;
    Vec3 east = cross(Vec3 {0, 0, 1}, centre);
    // Near the poles the cross product with the z axis vanishes, so a fixed tangent stands in.
    east = length(east) < 1e-6 ? Vec3 {0, 1, 0} : normalized(east);
    const Vec3 north = cross(centre, east);
    const double azimuth = std::atan2(dot(dir, north), dot(dir, east));
    // Noise round a circle gives the same streaks on both sides of the seam at -pi / pi.
    const double streak = gradient_noise(
        seed, Vec3 {std::cos(azimuth) * 4.0, std::sin(azimuth) * 4.0, dist / radius * 0.08});
    const double fine =
        gradient_noise(seed + 7, Vec3 {std::cos(azimuth) * 11.0, std::sin(azimuth) * 11.0, 0.5});
    const double rays = smoothstep(0.0, 0.45, streak * 0.8 + fine * 0.6);
    const double fade = std::exp(-dist / (radius * 5.0));
    const double halo = std::exp(-std::pow(dist / (radius * 1.6), 2.0));
    return clamp01(rays * fade + halo * 0.7);
}

} // namespace cosmo::pictures
