#pragma once

#include "canvas.h"
#include "colour.h"
#include "vec3.h"

#include <QPointF>

#include <functional>

namespace cosmo::pictures {

// A round body seen from far away: a sphere, a flattened planet or, with an outline, a lumpy
// rock. Lengths are in picture pixels and angles in radians.
struct Body {
    QPointF centre;
    double radius = 100;            // equatorial radius
    double flattening = 0;          // (equatorial - polar) / equatorial radius
    double tilt = 0;                // the north pole tipped towards the viewer
    double roll = 0;                // the north pole turned clockwise in the picture
    double central_lon = 0;         // the longitude that faces the viewer
    Vec3 light {-0.55, -0.45, 0.7}; // towards the light, view space (normalised on use)
    // Scales the radius by the direction (screen angle) from the centre, for irregular rocks.
    std::function<double(double)> outline;
};

// A point of a body's surface in the body's own frame.
struct SurfacePoint {
    Vec3 dir; // unit vector, z towards the north pole
    double lat = 0;
    double lon = 0;
};

struct Material {
    Rgb albedo;
    double shine = 0; // strength of a sharp highlight (water, ice)
    Rgb glow {};      // light of its own, seen also on the night side
};

using Texture = std::function<Material(const SurfacePoint&)>;

struct Shading {
    double ambient = 0.02;
    double wrap = 0.05;        // softens the line between day and night
    double limb_darkening = 0; // exponent on the cosine of the view angle
    double dusty = 0;          // share of the dusty-ground law that keeps a full moon bright
                               // out to its edge
    double bump = 0;           // how strongly heights tilt the surface
    std::function<double(const Vec3&)> height;      // body direction -> height
    std::function<double(const Vec3&)> light_reach; // view point (radius units) -> 0..1
};

// Where a picture pixel meets a body.
struct BodyHit {
    double coverage = 0; // 0 outside, 1 inside, in between on the edge pixel
    Vec3 point;          // view space, radius units, relative to the centre
    Vec3 normal;         // view space, unit
    Vec3 dir;            // body frame, unit
};

class BodyGeometry {
  public:
    explicit BodyGeometry(const Body& body);

    BodyHit hit(const QPointF& pixel) const;
    Vec3 to_body(const Vec3& view) const;
    Vec3 to_view(const Vec3& body_dir) const;
    const Vec3& north() const { return north_; }
    const Vec3& light() const { return light_; }
    const Body& body() const { return body_; }
    // The picture position of a view-space point given in radius units.
    QPointF project(const Vec3& view) const;
    QRectF bounds(double margin = 2) const;

  private:
    Body body_;
    Vec3 north_, bx_, by_, light_;
    double axis_term_; // 1 - 1 / (polar / equatorial)^2
};

// Paints a lit body over what is already on the canvas.
void paint_body(Canvas& canvas, const Body& body, const Texture& texture,
                const Shading& shading = {});

// Adds a thin glowing atmosphere round the body's limb, brighter on the day side.
void add_atmosphere(Canvas& canvas, const Body& body, const Rgb& colour, double thickness,
                    double strength);

inline SurfacePoint surface_point(const Vec3& dir) {
    return {dir, std::asin(std::clamp(dir.z, -1.0, 1.0)), std::atan2(dir.y, dir.x)};
}

} // namespace cosmo::pictures
