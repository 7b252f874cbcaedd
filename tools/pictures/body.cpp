#include "body.h"

#include <cmath>

namespace cosmo::pictures {

BodyGeometry::BodyGeometry(const Body& body) : body_ {body} {
    const double ct = std::cos(body.tilt);
    const double st = std::sin(body.tilt);
    const Vec3 up {0, -ct, st};
    const double cr = std::cos(body.roll);
    const double sr = std::sin(body.roll);
    north_ = {up.x * cr - up.y * sr, up.x * sr + up.y * cr, up.z};
    const Vec3 view {0, 0, 1};
    const Vec3 front = normalized(view - north_ * dot(view, north_));
    const Vec3 east = cross(front, north_);
    const double cl = std::cos(body.central_lon);
    const double sl = std::sin(body.central_lon);
    bx_ = front * cl - east * sl;
    by_ = front * sl + east * cl;
    light_ = normalized(body.light);
    const double q = 1.0 - body.flattening;
    axis_term_ = 1.0 - 1.0 / (q * q);
}

Vec3 BodyGeometry::to_body(const Vec3& v) const {
    return {dot(v, bx_), dot(v, by_), dot(v, north_)};
}

Vec3 BodyGeometry::to_view(const Vec3& d) const {
    return bx_ * d.x + by_ * d.y + north_ * d.z;
}

QPointF BodyGeometry::project(const Vec3& v) const {
    return {body_.centre.x() + v.x * body_.radius, body_.centre.y() + v.y * body_.radius};
}

QRectF BodyGeometry::bounds(double margin) const {
    const double r = body_.radius * (body_.outline ? 1.6 : 1.0) + margin;
    return {body_.centre.x() - r, body_.centre.y() - r, 2 * r, 2 * r};
}

BodyHit BodyGeometry::hit(const QPointF& pixel) const {
    double x = (pixel.x() - body_.centre.x()) / body_.radius;
    double y = (pixel.y() - body_.centre.y()) / body_.radius;
    double scale = 1.0;
    if (body_.outline) {
        scale = body_.outline(std::atan2(y, x));
        x /= scale;
        y /= scale;
    }
    // Solve |p|^2 - A (p.n)^2 = 1 for z, the flattened sphere's surface towards the viewer.
    const double s = x * north_.x + y * north_.y;
    const double a = 1.0 - axis_term_ * north_.z * north_.z;
    const double b = -2.0 * axis_term_ * north_.z * s;
    const double c = x * x + y * y - axis_term_ * s * s - 1.0;
    const double disc = b * b - 4 * a * c;
    // Near the edge the distance inside is about half the squared half-depth.
    const double inside = disc / (8 * a * a);
    BodyHit h;
    h.coverage = clamp01(inside * body_.radius * scale + 0.5);
    if (h.coverage <= 0) return h;
    const double z = (-b + std::sqrt(std::max(disc, 0.0))) / (2 * a);
    const Vec3 p {x, y, z};
    h.point = p * scale;
    h.normal = normalized(p - north_ * (axis_term_ * dot(p, north_)));
    h.dir = normalized(to_body(p));
    return h;
}

namespace {

Vec3 tangent_east(const Vec3& d) {
    const Vec3 e = cross(Vec3 {0, 0, 1}, d);
    return length(e) < 1e-6 ? Vec3 {0, 1, 0} : normalized(e);
}

} // namespace

void paint_body(Canvas& canvas, const Body& body, const Texture& texture, const Shading& shading) {
    const BodyGeometry geo(body);
    const Vec3 light = geo.light();
    canvas.shade(geo.bounds(), [&](QPointF pixel) -> Rgba {
        const BodyHit h = geo.hit(pixel);
        if (h.coverage <= 0) return {};
        const Material m = texture(surface_point(h.dir));
        Vec3 n = h.normal;
        if (shading.height && shading.bump != 0) {
            const double eps = 0.002;
            const Vec3 east = tangent_east(h.dir);
            const Vec3 up = cross(h.dir, east);
            const double h0 = shading.height(h.dir);
            const double de = (shading.height(normalized(h.dir + east * eps)) - h0) / eps;
            const double dn = (shading.height(normalized(h.dir + up * eps)) - h0) / eps;
            const Vec3 bent = normalized(h.dir - (east * de + up * dn) * shading.bump);
            n = normalized(n + geo.to_view(bent) - geo.to_view(h.dir));
        }
        const double d = dot(n, light);
        double lit = std::max(0.0, (d + shading.wrap) / (1.0 + shading.wrap));
        if (shading.dusty > 0 && d > 0) {
            // Lommel-Seeliger: dust scatters light back the way it came.
            const double dust = 2.0 * d / (d + std::max(n.z, 0.05));
            lit = lerp(lit, std::min(dust, 1.2), shading.dusty);
        }
        // Without a wrap the day side should still end softly on the night side.
        lit *= smoothstep(-shading.wrap - 0.02, shading.wrap + 0.04, dot(h.normal, light));
        if (shading.light_reach) lit *= shading.light_reach(h.point);
        double limb = 1.0;
        if (shading.limb_darkening > 0) {
            limb = std::pow(std::max(h.normal.z, 0.0), shading.limb_darkening);
        }
        Rgb colour = m.albedo * (shading.ambient + (1.0 - shading.ambient) * lit * limb);
        if (m.shine > 0 && d > 0) {
            const Vec3 reflected = n * (2 * d) - light;
            const double glint = std::pow(std::max(reflected.z, 0.0), 24.0);
            colour = colour + Rgb {1, 1, 1} * (m.shine * glint * lit);
        }
        colour = colour + m.glow;
        return {colour, h.coverage};
    });
}

void add_atmosphere(Canvas& canvas, const Body& body, const Rgb& colour, double thickness,
                    double strength) {
    const BodyGeometry geo(body);
    const Vec3 light = geo.light();
    const double r = body.radius * (1 + 6 * thickness);
    const QRectF area {body.centre.x() - r, body.centre.y() - r, 2 * r, 2 * r};
    canvas.add(area, [&](QPointF pixel) -> Rgb {
        const double x = (pixel.x() - body.centre.x()) / body.radius;
        const double y = (pixel.y() - body.centre.y()) / body.radius;
        const double rho = std::sqrt(x * x + y * y);
        if (rho < 1e-6) return {};
        const Vec3 rim {x / rho, y / rho, 0};
        const double day = smoothstep(-0.35, 0.5, dot(rim, light) + 0.4 * light.z);
        double glow;
        if (rho >= 1) {
            glow = std::exp(-(rho - 1) / thickness);
        } else {
            const double depth = std::sqrt(1 - rho * rho);
            glow = std::exp(-depth / (2.5 * thickness)) * 0.9;
        }
        return colour * (glow * day * strength);
    });
}

} // namespace cosmo::pictures
