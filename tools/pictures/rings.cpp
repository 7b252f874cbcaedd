/*
 * Paints a ring system pixel by pixel in a body's view space, and tells how much the rings dim the
 * light reaching the body; both work in body radii, with north and light taken from BodyGeometry.
 */
#include "rings.h"

#include <cmath>

namespace cosmo::pictures {

void paint_rings(Canvas& canvas, const Body& body, const Rings& rings, bool front) {
    const BodyGeometry geo(body);
    const Vec3 n = geo.north();
    const Vec3 light = geo.light();
    const double reach = body.radius * rings.outer + 2;
    const QRectF area {body.centre.x() - reach, body.centre.y() - reach, 2 * reach, 2 * reach};
    canvas.shade(area, [&](QPointF pixel) -> Rgba {
        const double x = (pixel.x() - body.centre.x()) / body.radius;
        const double y = (pixel.y() - body.centre.y()) / body.radius;
        // The point of the ring plane seen through this pixel.
        const double z = -(n.x * x + n.y * y) / n.z;
        if ((z >= 0) != front) return {};
        const Vec3 p {x, y, z};
        const double r = length(p);
        // Half a pixel of softness at both edges of the system.
        const double soft = 0.5 / body.radius * std::fabs(n.z);
        const double edge = smoothstep(rings.inner - soft, rings.inner + soft, r) *
                            smoothstep(rings.outer + soft, rings.outer - soft, r);
        if (edge <= 0) return {};
        Rgba ring = rings.profile(r);
        // The body's shadow: does the way to the light pass through the body?
        const double t = -dot(p, light);
        if (t > 0) {
            const double miss = length(p + light * t);
            ring.colour = ring.colour * (0.1 + 0.9 * smoothstep(0.97, 1.01, miss));
        }
        ring.alpha *= edge;
        return ring;
    });
}

double light_past_rings(const Body& body, const Rings& rings, const Vec3& point) {
    const BodyGeometry geo(body);
    const Vec3 n = geo.north();
    const Vec3 light = geo.light();
    const double towards = dot(n, light);
    if (std::fabs(towards) < 1e-6) return 1.0;
    // This is the distance along the light to the ring plane; at zero or below, the plane lies
    // away from the light.
    const double t = -dot(n, point) / towards;
    if (t <= 0) return 1.0;
    const double r = length(point + light * t);
    if (r < rings.inner || r > rings.outer) return 1.0;
    return 1.0 - 0.85 * rings.profile(r).alpha;
}

} // namespace cosmo::pictures
