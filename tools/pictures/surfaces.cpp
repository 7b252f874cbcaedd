#include "surfaces.h"

#include "earth_map.h"
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace cosmo::pictures {

namespace {

Vec3 at_deg(double lat, double lon) {
    return from_lat_lon(radians(lat), radians(lon));
}

// The dark lava seas of the near side: latitude, longitude, size (degrees).
struct Sea {
    double lat, lon, size;
};

constexpr Sea seas[] = {
    {33, -16, 19},  {28, 17, 11},  {8, 31, 14},   {17, 59, 9},  {-7, 52, 11},  {-15, 35, 7},
    {-21, -16, 12}, {-24, -39, 8}, {20, -56, 19}, {2, -52, 16}, {32, -50, 14}, {-8, -42, 13},
    {-11, -23, 10}, {7, -22, 11},  {13, 4, 7},    {56, -20, 7}, {58, 5, 7},    {56, 30, 6},
    {42, -36, 10},  {-2, -8, 6},   {18, 40, 6},   {20, 28, 7},  {-3, 17, 6},   {45, -55, 10},
};

} // namespace

MoonSurface::MoonSurface()
    : craters_ {scatter_craters(6, 300, 0.008, 0.07)}, tycho_ {at_deg(-43, -11)},
      copernicus_ {at_deg(10, -20)}, kepler_ {at_deg(8, -38)}, aristarchus_ {at_deg(24, -47)} {
    for (const Sea& m : seas) {
        sea_centres_.push_back(at_deg(m.lat, m.lon));
        sizes_.push_back(radians(m.size));
    }
}

Material MoonSurface::operator()(const SurfacePoint& s) const {
    // Warping the point before measuring gives the seas ragged shores and bays.
    const Vec3 warp {fbm(61, s.dir * 3.0, 4), fbm(62, s.dir * 3.0, 4), fbm(63, s.dir * 3.0, 4)};
    const Vec3 p = normalized(s.dir + warp * 0.09);
    // The seas run into one another like drops of ink.
    double field = 0;
    for (std::size_t i = 0; i < sea_centres_.size(); ++i) {
        const double d = length(p - sea_centres_[i]) / sizes_[i];
        field += std::exp(-d * d * 1.4);
    }
    const double sea = smoothstep(0.44, 0.58, field + 0.12 * fbm(71, s.dir * 8.0, 4));
    const double n = fbm(64, s.dir * 5.0, 6);
    const double flecks = smoothstep(0.45, 0.8, fbm(65, s.dir * 40.0, 2));
    Rgb highland = mix(hex(0xa8a39a), hex(0xd6d1c8), 0.55 + 0.45 * n);
    highland = mix(highland, hex(0xeeeae4), flecks * 0.5);
    const Rgb mare = mix(hex(0x4f4d4b), hex(0x75706a), 0.5 + 0.6 * fbm(66, s.dir * 6.0, 4));
    const Rgb c = mix(highland, mare, sea);
    double rays = ray_brightness(s.dir, tycho_, 0.04, 67);
    rays = std::max(rays, 0.2 * ray_brightness(s.dir, copernicus_, 0.035, 68));
    rays = std::max(rays, 0.15 * ray_brightness(s.dir, kepler_, 0.025, 69));
    rays = std::max(rays, 0.6 * ray_brightness(s.dir, aristarchus_, 0.025, 70));
    return Material {mix(c, hex(0xf2efe9), rays * 0.8)};
}

Material earth_surface(const SurfacePoint& s) {
    // Rough coasts: shift the map a little by noise before asking whether it is land.
    const double jitter_lat = 1.6 * fbm(81, s.dir * 9.0, 4);
    const double jitter_lon = 1.6 * fbm(82, s.dir * 9.0, 4);
    const double lat = degrees(s.lat);
    const double lon = degrees(s.lon);
    const bool land = is_land(lat + jitter_lat, lon + jitter_lon);
    const double n = fbm(83, s.dir * 6.0, 5);
    Material m;
    if (land) {
        auto box = [&](double lat0, double lat1, double lon0, double lon1) {
            const double soft = 4.0 + 4.0 * n;
            return smoothstep(-soft, soft,
                              std::min({lat - lat0, lat1 - lat, lon - lon0, lon1 - lon}));
        };
        const double desert =
            std::max({box(15, 32, -18, 34), box(13, 32, 35, 58), box(25, 38, 48, 70),
                      box(-29, -17, 11, 22) * 0.8, box(35, 48, 52, 80) * 0.7});
        const double tropic = std::exp(-std::pow((lat - 2) / 9.0, 2.0));
        Rgb green = mix(hex(0x5d6f31), hex(0x2d5522), tropic);
        if (lat > 40) green = mix(hex(0x4c6a33), hex(0x33502a), smoothstep(50, 62, lat));
        Rgb ground = mix(green, hex(0xc9a468), desert);
        ground = mix(ground, hex(0x8b7a5c), box(28, 40, 72, 100) * 0.8);
        ground = ground * (0.85 + 0.2 * n);
        const double ice = std::max({smoothstep(66, 72, lat) * smoothstep(-8, -20, lon),
                                     smoothstep(-66, -72, lat), smoothstep(74, 80, lat)});
        m.albedo = mix(ground, hex(0xf0f4f8), ice);
    } else {
        m.albedo = mix(hex(0x0a2453), hex(0x16467f), 0.5 + 0.4 * n);
        m.albedo = mix(m.albedo, hex(0xe6eef4), smoothstep(78, 84, std::fabs(lat)));
        m.shine = 0.45;
    }
    // Clouds: swirls along the equator and in the storm belts, few over the deserts.
    const Vec3 warp {fbm(84, s.dir * 2.5, 3), fbm(85, s.dir * 2.5, 3), fbm(86, s.dir * 2.5, 3)};
    const double cloud = 0.5 + 0.5 * fbm(87, (s.dir + warp * 0.35) * 4.5, 6);
    const double alat = std::fabs(lat);
    const double bias = 0.16 * std::exp(-std::pow((lat - 6) / 7.0, 2.0)) +
                        0.14 * smoothstep(35, 55, alat) -
                        0.14 * std::exp(-std::pow((alat - 22) / 8.0, 2.0));
    const double cover = smoothstep(0.52, 0.78, cloud + bias);
    m.albedo = mix(m.albedo, hex(0xf4f6f8), cover * 0.95);
    m.shine *= 1 - cover;
    return m;
}

} // namespace cosmo::pictures
