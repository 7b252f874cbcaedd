#pragma once

#include <algorithm>
#include <cmath>

namespace cosmo::pictures {

// Colours are linear-looking floating-point triples in 0..1; they are rounded to bytes only
// when they are written into a canvas.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;

    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    Rgb operator*(const Rgb& o) const { return {r * o.r, g * o.g, b * o.b}; }
};

// A colour with coverage, not premultiplied.
struct Rgba {
    Rgb colour;
    double alpha = 0;
};

inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

inline double smoothstep(double edge0, double edge1, double v) {
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

inline Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return a + (b - a) * t;
}

// A colour from 0xRRGGBB.
constexpr Rgb hex(unsigned value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

inline double luminance(const Rgb& c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// The colour of a gradient of evenly spaced stops at position t in 0..1.
template <std::size_t N> Rgb ramp(const Rgb (&stops)[N], double t) {
    static_assert(N >= 2, "a gradient needs two stops");
    const double pos = clamp01(t) * (N - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(pos), N - 2);
    return mix(stops[i], stops[i + 1], pos - i);
}

} // namespace cosmo::pictures
