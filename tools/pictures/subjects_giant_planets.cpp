// Jupiter, Saturn, Uranus and Neptune: banded gas giants, two of them with rings.
#include "rings.h"
#include "subject_kit.h"

#include <cmath>

namespace cosmo::pictures {

namespace {

// A band of latitudes between two edges, softened by `soft` degrees.
double band(double lat, double south, double north, double soft) {
    return smoothstep(south - soft, south + soft, lat) *
           smoothstep(north + soft, north - soft, lat);
}

// Stretches the surface along the east-west direction so noise becomes streaks.
Vec3 streaky(const Vec3& d, double across, double along) {
    return {d.x * along, d.y * along, d.z * across};
}

} // namespace

QImage paint_jupiter() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1301, 120);
    Body body;
    body.centre = {128, 128};
    body.radius = 112;
    body.flattening = 0.065;
    body.tilt = radians(3);
    body.light = {-0.45, -0.2, 0.87};
    auto texture = [&](const SurfacePoint& s) {
        // Swirl the ground round the Great Red Spot, then shear the rest into streaks.
        const Vec3 warp {fbm(131, streaky(s.dir, 9, 3), 4), 0, fbm(132, streaky(s.dir, 9, 3), 4)};
        double lat = degrees(s.lat) + 1.6 * warp.z;
        const double lon = degrees(s.lon);
        const double spot_dx = (lon - 28) / 10.0;
        const double spot_dy = (degrees(s.lat) + 22) / 6.0;
        const double spot_r = std::sqrt(spot_dx * spot_dx + spot_dy * spot_dy);
        lat += 2.2 * std::exp(-spot_r * spot_r * 0.5) *
               std::sin(std::atan2(spot_dy, spot_dx) + spot_r * 2);

        Rgb c = hex(0xe9dcc4);                                     // the pale zones
        c = mix(c, hex(0xf3e8d2), band(lat, -7, 7, 2));            // equatorial zone
        c = mix(c, hex(0xe8c9a0), band(lat, -4, 4, 2) * 0.35);     // its orange tinge
        c = mix(c, hex(0xa9693f), band(lat, -19, -8, 1.5) * 0.9);  // south equatorial belt
        c = mix(c, hex(0x9a5a36), band(lat, 8, 18, 1.5));          // north equatorial belt
        c = mix(c, hex(0xbf8c60), band(lat, 24, 31, 1.5) * 0.85);  // north temperate belt
        c = mix(c, hex(0xc0936c), band(lat, -31, -26, 1.5) * 0.7); // south temperate belt
        c = mix(c, hex(0xc9a27c), band(lat, 36, 40, 1.2) * 0.6);
        c = mix(c, hex(0xc9a27c), band(lat, -42, -37, 1.2) * 0.6);
        c = mix(c, hex(0x9c9286), smoothstep(44, 58, std::fabs(lat))); // grey polar regions
        const double streaks = fbm(133, streaky(s.dir, 26, 4), 5);
        c = c * (0.92 + 0.12 * streaks);
        // Dark blue-grey festoons hanging from the north belt into the bright zone.
        const double festoon =
            smoothstep(0.35, 0.7, fbm(134, streaky(s.dir, 10, 6), 3)) * band(lat, 4, 8, 1);
        c = mix(c, hex(0x6f6f7c), festoon * 0.7);
        // White storms in the southern belts.
        const double ovals =
            smoothstep(0.55, 0.8, fbm(135, streaky(s.dir, 14, 7), 2)) * band(lat, -36, -30, 1);
        c = mix(c, hex(0xf6f1e8), ovals);
        // The Great Red Spot with its pale collar.
        c = mix(c, hex(0xf2e6d6), smoothstep(1.45, 1.15, spot_r) * 0.8);
        c = mix(c, mix(hex(0xb94a2c), hex(0xd57a56), smoothstep(0.0, 0.9, spot_r)),
                smoothstep(1.05, 0.85, spot_r));
        return Material {c};
    };
    Shading shading;
    shading.wrap = 0.1;
    shading.limb_darkening = 0.4;
    paint_body(canvas, body, texture, shading);
    return canvas.reduced();
}

QImage paint_saturn() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1401, 120);
    Body body;
    body.centre = {128, 130};
    body.radius = 56;
    body.flattening = 0.098;
    body.tilt = radians(24);
    body.roll = radians(-22);
    body.light = {-0.45, -0.4, 0.8};
    Rings rings;
    rings.inner = 1.24;
    rings.outer = 2.27;
    rings.profile = [](double r) -> Rgba {
        const double fine = 0.5 + 0.5 * gradient_noise(141, Vec3 {r * 60, 0.5, 0.5}) +
                            0.25 * gradient_noise(142, Vec3 {r * 190, 0.5, 0.5});
        if (r < 1.53) return {hex(0x8d7d68) * (0.8 + 0.3 * fine), 0.25 + 0.1 * fine}; // C ring
        if (r < 1.95) {                                                               // B ring
            const double t = (r - 1.53) / 0.42;
            return {mix(hex(0xd9c49c), hex(0xf0e2c0), t) * (0.85 + 0.2 * fine), 0.82 + 0.15 * t};
        }
        if (r < 2.03) return {hex(0x40382e), 0.12};              // the Cassini division
        if (r > 2.205 && r < 2.22) return {hex(0x40382e), 0.15}; // the Encke gap
        return {hex(0xc9b896) * (0.85 + 0.2 * fine), 0.7};       // A ring
    };
    auto texture = [&](const SurfacePoint& s) {
        const double lat = degrees(s.lat) + 1.2 * fbm(143, streaky(s.dir, 8, 2), 3);
        Rgb c = hex(0xe6cf98);
        c = mix(c, hex(0xf0dfb4), band(lat, -10, 10, 3));
        c = mix(c, hex(0xc9a66c), band(lat, 14, 22, 2) * 0.7);
        c = mix(c, hex(0xcaa56e), band(lat, -22, -14, 2) * 0.6);
        c = mix(c, hex(0xd4b47e), band(lat, 30, 36, 2) * 0.5);
        c = mix(c, hex(0xa9a08a), smoothstep(55, 75, std::fabs(lat)));
        c = c * (0.95 + 0.08 * fbm(144, streaky(s.dir, 30, 3), 4));
        return Material {c};
    };
    Shading shading;
    shading.wrap = 0.08;
    shading.limb_darkening = 0.35;
    shading.light_reach = [&](const Vec3& p) { return light_past_rings(body, rings, p); };
    paint_rings(canvas, body, rings, false);
    paint_body(canvas, body, texture, shading);
    paint_rings(canvas, body, rings, true);
    return canvas.reduced();
}

QImage paint_uranus() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1501, 140);
    Body body;
    body.centre = {128, 128};
    body.radius = 62;
    body.flattening = 0.023;
    // The planet lies on its side: its pole points almost at the Sun and at us.
    body.tilt = radians(35);
    body.roll = radians(-80);
    body.light = {-0.3, -0.2, 0.93};
    Rings rings;
    rings.inner = 1.6;
    rings.outer = 2.02;
    rings.profile = [](double r) -> Rgba {
        // Thin dark rings: faint inner ones and the brighter epsilon ring outside.
        auto line = [&](double at, double width) {
            return std::exp(-std::pow((r - at) / width, 2.0));
        };
        const double a = 0.18 * (line(1.65, 0.006) + line(1.70, 0.006) + line(1.75, 0.006) +
                                 line(1.84, 0.008) + line(1.88, 0.008)) +
                         0.6 * line(1.99, 0.012);
        return {hex(0x9aa6ac), clamp01(a)};
    };
    auto texture = [&](const SurfacePoint& s) {
        const double lat = degrees(s.lat);
        Rgb c = mix(hex(0x9fd3dc), hex(0xbfe6ea), smoothstep(-10, 60, lat));
        c = mix(c, hex(0x8ec6d2), band(lat, -30, -15, 6) * 0.4);
        c = c * (0.985 + 0.02 * fbm(151, streaky(s.dir, 20, 2), 3));
        return Material {c};
    };
    Shading shading;
    shading.wrap = 0.1;
    shading.limb_darkening = 0.5;
    paint_rings(canvas, body, rings, false);
    paint_body(canvas, body, texture, shading);
    add_atmosphere(canvas, body, hex(0x9fe0ea), 0.03, 0.3);
    paint_rings(canvas, body, rings, true);
    return canvas.reduced();
}

QImage paint_neptune() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1601, 140);
    Body body;
    body.centre = {128, 128};
    body.radius = 104;
    body.flattening = 0.017;
    body.tilt = radians(-20);
    body.light = {-0.5, -0.3, 0.81};
    auto texture = [&](const SurfacePoint& s) {
        const double lat = degrees(s.lat) + 1.5 * fbm(161, streaky(s.dir, 8, 2), 3);
        const double lon = degrees(s.lon);
        Rgb c = mix(hex(0x2b50c0), hex(0x4a75dc), 0.5 + 0.4 * fbm(162, streaky(s.dir, 14, 2), 4));
        c = mix(c, hex(0x2347a8), band(lat, -55, -40, 5) * 0.6);
        c = mix(c, hex(0x5b86e0), band(lat, -8, 8, 6) * 0.3);
        // The Great Dark Spot and the bright white clouds that ride beside it.
        const double dx = (lon - 18) / 14.0;
        const double dy = (lat + 22) / 7.0;
        const double spot_r = std::sqrt(dx * dx + dy * dy);
        c = mix(c, hex(0x132a78), smoothstep(1.0, 0.7, spot_r + 0.15 * fbm(163, s.dir * 12.0, 3)));
        const double cirrus = smoothstep(0.25, 0.6, fbm(164, streaky(s.dir, 30, 5), 3));
        const double companion =
            std::exp(-std::pow((lat + 30.5) / 1.6, 2.0)) * smoothstep(14, 4, std::fabs(lon - 20));
        c = mix(c, hex(0xeef4ff),
                clamp01(companion * 0.95 +
                        cirrus * (band(lat, 26, 30, 1.5) * 0.8 + band(lat, -44, -41, 1) * 0.7)));
        return Material {c};
    };
    Shading shading;
    shading.wrap = 0.1;
    shading.limb_darkening = 0.45;
    paint_body(canvas, body, texture, shading);
    add_atmosphere(canvas, body, hex(0x6f9cff), 0.03, 0.45);
    return canvas.reduced();
}

} // namespace cosmo::pictures
