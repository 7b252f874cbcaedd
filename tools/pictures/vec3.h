#pragma once

#include <algorithm>
#include <cmath>

namespace cosmo::pictures {

// A direction or point in 3-D space. The view space of a picture has x to the right, y down
// and z towards the viewer, so that x and y match the picture's own coordinates.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
};

inline double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(const Vec3& a) {
    return std::sqrt(dot(a, a));
}

inline Vec3 normalized(const Vec3& a) {
    const double len = length(a);
    return len > 0 ? a * (1.0 / len) : Vec3 {0, 0, 1};
}

// The unit vector of a latitude and longitude (radians) in a body's own frame: x towards
// longitude 0, y towards longitude 90 degrees east, z towards the north pole.
inline Vec3 from_lat_lon(double lat, double lon) {
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// The angle between two unit vectors.
inline double angle_between(const Vec3& a, const Vec3& b) {
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0));
}

constexpr double pi = 3.14159265358979323846;

constexpr double radians(double deg) {
    return deg * pi / 180.0;
}

constexpr double degrees(double rad) {
    return rad * 180.0 / pi;
}

} // namespace cosmo::pictures
