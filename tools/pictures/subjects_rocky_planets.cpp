// Mercury, the Moon, Venus, Earth, Mars and Pluto: lit globes with their own surfaces.
#include "craters.h"
#include "subject_kit.h"
#include "surfaces.h"

#include <cmath>
#include <vector>

namespace cosmo::pictures {

namespace {

// How far (degrees) a point lies from the segment a-b on a small patch of a map.
double distance_to_segment(double lat, double lon, double lat_a, double lon_a, double lat_b,
                           double lon_b) {
    const double dx = lon_b - lon_a;
    const double dy = lat_b - lat_a;
    const double t = clamp01(((lon - lon_a) * dx + (lat - lat_a) * dy) / (dx * dx + dy * dy));
    const double ex = lon - (lon_a + t * dx);
    const double ey = lat - (lat_a + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

Body centred_globe(double radius) {
    Body body;
    body.centre = {128, 128};
    body.radius = radius;
    return body;
}

} // namespace

QImage paint_mercury() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 501);
    // The planet closest to the Sun, seen with the Sun's blazing edge filling one side of
    // the picture and lighting the planet from that side.
    const QPointF sun {-118, 96};
    const double sun_radius = 170;
    add_halo(canvas, sun, sun_radius * 1.02, hex(0xffa030) * 0.9, 2.2);
    add_prominence(canvas, sun, sun_radius, radians(-12), radians(-4), 10, 502);
    paint_star_disc(canvas, sun, sun_radius, {hex(0xffee90), hex(0xf06000), 0.07, 0.03, 503});
    const auto craters = scatter_craters(5, 520, 0.012, 0.26);
    const Vec3 young[] = {at_deg(-20, 30), at_deg(35, -35), at_deg(-45, -10)};
    Body body = centred_globe(84);
    body.centre = {158, 136};
    body.light = {-0.9, -0.12, 0.42};
    Shading shading;
    shading.bump = 0.6;
    shading.height = [&](const Vec3& d) {
        return crater_height(craters, d) + 0.004 * fbm(52, d * 12.0, 4);
    };
    auto texture = [&](const SurfacePoint& s) {
        const double n = fbm(51, s.dir * 2.5, 5);
        Rgb base = mix(hex(0x6a5a4c), hex(0xb09c88), 0.5 + 0.45 * n);
        // Dark, bluish ground where older lava lies.
        base = mix(base, hex(0x4e5058), 0.5 * smoothstep(0.2, 0.6, fbm(53, s.dir * 1.6, 3)));
        double rays = 0;
        for (int i = 0; i < 3; ++i) {
            rays = std::max(rays, ray_brightness(s.dir, young[i], 0.03, 60 + i));
        }
        return Material {mix(base, hex(0xd8d2ca), rays * 0.7)};
    };
    paint_body(canvas, body, texture, shading);
    return canvas.reduced();
}

QImage paint_moon() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 601);
    Body body = centred_globe(108);
    body.light = {-0.35, -0.15, 0.92};
    Shading shading;
    shading.ambient = 0.015;
    shading.dusty = 0.8;
    shading.bump = 0.08;
    const MoonSurface moon;
    shading.height = [&](const Vec3& d) { return moon.height(d); };
    paint_body(canvas, body, moon, shading);
    return canvas.reduced();
}

QImage paint_venus() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 701);
    Body body = centred_globe(104);
    body.light = {-0.6, -0.35, 0.72};
    Shading shading;
    shading.wrap = 0.15;
    shading.limb_darkening = 0.35;
    auto texture = [&](const SurfacePoint& s) {
        // Cloud bands swept into a sideways Y by the fast winds of the upper clouds.
        const double warp = fbm(71, s.dir * 2.2, 4);
        const double lat = s.lat;
        const double sweep = std::fabs(lat) * 1.6 - s.lon * 0.25;
        const double bands = std::sin(sweep * 5.0 + warp * 2.4);
        const double streaks = fbm(72, Vec3 {s.dir.x * 1.5, s.dir.y * 1.5, s.dir.z * 7.0}, 5);
        Rgb c = mix(hex(0xe8cf98), hex(0xf6ead0), 0.55 + 0.25 * bands + 0.3 * streaks);
        c = mix(c, hex(0xc9a86c), 0.25 * smoothstep(0.3, 0.9, -bands * 0.5 + warp));
        return Material {c};
    };
    paint_body(canvas, body, texture, shading);
    add_atmosphere(canvas, body, hex(0xfff0c8), 0.03, 0.55);
    return canvas.reduced();
}

QImage paint_earth() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 801, 120);
    Body body = centred_globe(106);
    body.tilt = radians(8);
    body.central_lon = radians(20);
    body.light = {-0.65, -0.3, 0.7};
    Shading shading;
    shading.ambient = 0.02;
    paint_body(canvas, body, earth_surface, shading);
    add_atmosphere(canvas, body, hex(0x4a8cff), 0.03, 0.8);
    return canvas.reduced();
}

QImage paint_mars() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1201);
    struct Patch {
        double lat, lon, size;
    };
    // Dark plains seen from Earth through a telescope.
    static constexpr Patch dark[] = {
        {-25, -40, 20}, {-14, -50, 8},   {-8, -25, 9},  {45, -30, 13},
        {-26, -87, 5},  {-30, -150, 18}, {30, -28, 6},  {-20, -10, 12},
        {-35, -70, 10}, {10, -5, 8},     {55, -60, 10},
    };
    std::vector<Vec3> dark_centres;
    for (const Patch& p : dark)
        dark_centres.push_back(at_deg(p.lat, p.lon));
    const auto craters = scatter_craters(12, 160, 0.01, 0.1);
    Body body = centred_globe(104);
    body.tilt = radians(22);
    body.central_lon = radians(-65);
    body.light = {-0.6, -0.3, 0.74};
    auto canyon = [&](double lat, double lon) {
        const double d = std::min({distance_to_segment(lat, lon, -7, -100, -10, -75),
                                   distance_to_segment(lat, lon, -10, -75, -13, -52),
                                   distance_to_segment(lat, lon, -13, -52, -3, -40),
                                   distance_to_segment(lat, lon, -6, -80, -4, -62)});
        return smoothstep(2.6, 0.4, d);
    };
    Shading shading;
    shading.bump = 0.2;
    // Old craters in the southern highlands.
    shading.height = [&](const Vec3& d) {
        return crater_height(craters, d) * smoothstep(0.1, -0.3, d.z);
    };
    auto texture = [&](const SurfacePoint& s) {
        const double lat = degrees(s.lat);
        const double lon = degrees(s.lon);
        const double n = fbm(121, s.dir * 4.0, 6);
        double shade = 0;
        const double edge = 0.08 * fbm(122, s.dir * 6.0, 3);
        for (std::size_t i = 0; i < dark_centres.size(); ++i) {
            shade =
                std::max(shade, spot(s.dir, dark_centres[i], radians(dark[i].size) + edge, 0.06));
        }
        const double patchy = fbm(124, s.dir * 9.0, 4);
        shade = clamp01(shade * (0.6 + 0.5 * n + 0.3 * patchy));
        Rgb c = mix(hex(0xc0622f), hex(0xe2a070), 0.5 + 0.5 * n);
        c = mix(c, hex(0x6a3522), shade * 0.7);
        const double wobble = 1.5 * fbm(125, s.dir * 20.0, 3);
        c = mix(c, hex(0x5e2e1e), canyon(lat + wobble, lon + wobble) * 0.55);
        const double cap = smoothstep(74, 79, lat + 3.0 * fbm(123, s.dir * 8.0, 4));
        const double south_cap = smoothstep(-80, -85, lat);
        c = mix(c, hex(0xf6f2ec), std::max(cap, south_cap));
        return Material {c};
    };
    paint_body(canvas, body, texture, shading);
    add_atmosphere(canvas, body, hex(0xe8a080), 0.025, 0.35);
    return canvas.reduced();
}

QImage paint_pluto() {
    Canvas canvas = subject_canvas();
    paint_sky(canvas, 1701);
    Body body = centred_globe(104);
    body.tilt = radians(30);
    body.central_lon = radians(180);
    body.light = {-0.45, -0.25, 0.86};
    auto texture = [&](const SurfacePoint& s) {
        const double lat = degrees(s.lat);
        const double lon = degrees(s.lon < 0 ? s.lon + 2 * pi : s.lon);
        const double n = fbm(171, s.dir * 5.0, 5);
        Rgb c = mix(hex(0xb48a66), hex(0xd9bc98), 0.5 + 0.5 * n);
        // The grey-brown north polar region.
        c = mix(c, hex(0xa89a8a), smoothstep(50, 65, lat + 5 * n));
        // The long dark red-brown region along the equator west of the heart.
        const double ex = (lon - 95) / 72;
        const double ey = (lat + 6) / 18;
        const double belt = smoothstep(1.05, 0.85, std::sqrt(ex * ex + ey * ey) + 0.18 * n);
        c = mix(c, mix(hex(0x4a2518), hex(0x6e3a24), 0.5 + 0.5 * n), belt);
        // Smaller dark spots along the equator east of the heart.
        const double spots = smoothstep(0.35, 0.6, fbm(172, s.dir * 7.0, 3)) *
                             std::exp(-std::pow(lat / 12, 2.0)) * smoothstep(215, 235, lon);
        c = mix(c, hex(0x5a2e1e), spots * 0.8);
        // The bright heart-shaped plain of nitrogen ice, its point towards the south.
        const double u = (lon - 182) * std::cos(s.lat) / 33.0;
        const double v = (lat - 10) / 33.0;
        const double tilt = radians(-12);
        const double x = u * std::cos(tilt) - v * std::sin(tilt) + 0.05 * n;
        const double y = u * std::sin(tilt) + v * std::cos(tilt) + 0.05 * n + 0.1;
        const double f = std::pow(x * x + y * y - 1, 3.0) - x * x * y * y * y;
        const double heart = smoothstep(0.06, -0.06, f);
        // The western lobe is a smooth young plain broken into cells; the eastern is rougher.
        const double cells = ridged(173, s.dir * 14.0, 2);
        const Rgb west = mix(hex(0xf4eee6), hex(0xd8d0c6), smoothstep(0.75, 0.98, cells) * 0.6);
        const Rgb east = mix(hex(0xeadfcf), hex(0xd7c3a8), 0.5 + 0.5 * fbm(174, s.dir * 9.0, 4));
        const Rgb ice = mix(west, east, smoothstep(-0.1, 0.25, x));
        return Material {mix(c, ice, heart)};
    };
    Shading shading;
    shading.wrap = 0.1;
    paint_body(canvas, body, texture, shading);
    add_atmosphere(canvas, body, hex(0x9fb8e8), 0.02, 0.25);
    return canvas.reduced();
}

} // namespace cosmo::pictures
