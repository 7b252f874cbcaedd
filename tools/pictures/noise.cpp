/*
 * Deterministic randomness for the pictures. Rng steps a 64-bit state and derives uniform, integer
 * and near-normal draws from it. gradient_noise hashes the eight lattice corners round a point
 * into gradients and blends them smoothly. fbm and ridged sum several octaves of that noise, each
 * with its own seed and a scaled, shifted point, and divide by the summed weights so that the
 * octave count does not change the range.
 */
#include "noise.h"

#include <cmath>

namespace cosmo::pictures {

std::uint64_t Rng::next() {
    // One SplitMix64 step: the state moves on by a fixed amount and the result is a mix of the new
    // state, so the sequence depends only on the seed.
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // The top 53 bits scaled by 2^-53 give values from 0 up to, but never reaching, 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Rng::below(int count) {
    return count <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

double Rng::gaussian() {
    double sum = 0;
    for (int i = 0; i < 6; ++i)
        sum += uniform();
    // Six uniforms sum to mean 3 and variance 0.5, so subtracting 3 and scaling by the square root
    // of 2 gives mean 0 and variance 1, bounded by about ±4.24.
    return (sum - 3.0) * std::sqrt(2.0);
}

namespace {

std::uint32_t hash(std::uint32_t seed, std::int32_t x, std::int32_t y, std::int32_t z) {
    std::uint32_t h = seed * 0x27d4eb2dU;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35U;
    h = (h << 11) | (h >> 21);
    h ^= static_cast<std::uint32_t>(z) * 0x165667b1U;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The twelve edge directions of a cube, the classic gradient set.
double corner(std::uint32_t h, double x, double y, double z) {
    switch (h % 12) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x + z;
    case 5:
        return -x + z;
    case 6:
        return x - z;
    case 7:
        return -x - z;
    case 8:
        return y + z;
    case 9:
        return -y + z;
    case 10:
        return y - z;
    default:
        return -y - z;
    }
}

double fade(double t) {
    // This is 6t^5 - 15t^4 + 10t^3: 0 at 0, 0.5 at 0.5 and 1 at 1, flat in slope and curvature at
    // both ends so that neighbouring cells join without creases.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double gradient_noise(std::uint32_t seed, const Vec3& p) {
    const double fx = std::floor(p.x);
    const double fy = std::floor(p.y);
    const double fz = std::floor(p.z);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const auto iz = static_cast<std::int32_t>(fz);
    const double x = p.x - fx;
    const double y = p.y - fy;
    const double z = p.z - fz;
    const double u = fade(x);
    const double v = fade(y);
    const double w = fade(z);
    auto g = [&](int dx, int dy, int dz) {
        // At a lattice point all offsets are zero, so every corner term, and the noise there, is
        // 0.
        return corner(hash(seed, ix + dx, iy + dy, iz + dz), x - dx, y - dy, z - dz);
    };
    const double x00 = g(0, 0, 0) + u * (g(1, 0, 0) - g(0, 0, 0));
    const double x10 = g(0, 1, 0) + u * (g(1, 1, 0) - g(0, 1, 0));
    const double x01 = g(0, 0, 1) + u * (g(1, 0, 1) - g(0, 0, 1));
    const double x11 = g(0, 1, 1) + u * (g(1, 1, 1) - g(0, 1, 1));
    const double y0 = x00 + v * (x10 - x00);
    const double y1 = x01 + v * (x11 - x01);
    return (y0 + w * (y1 - y0)) * 0.9;
}

double fbm(std::uint32_t seed, const Vec3& p, int octaves, double gain) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    Vec3 q = p;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * gradient_noise(seed + static_cast<std::uint32_t>(i) * 101U, q);
        total += weight;
        weight *= gain;
        // Each octave is also shifted so that the lattices of the octaves do not line up.
        q = Vec3 {q.x * 2.03 + 17.1, q.y * 2.03 - 9.7, q.z * 2.03 + 3.3};
    }
    // With three octaves and gain 0.5 the weights 1, 0.5 and 0.25 total 1.75; at least one octave
    // is needed, since otherwise total is zero.
    return sum / total * 1.6;
}

double ridged(std::uint32_t seed, const Vec3& p, int octaves) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    Vec3 q = p;
    for (int i = 0; i < octaves; ++i) {
        const double n =
            1.0 - std::fabs(gradient_noise(seed + static_cast<std::uint32_t>(i) * 71U, q));
        // 1 - |noise| peaks where the noise crosses zero, and squaring narrows those peaks into
        // thin ridges.
        sum += weight * n * n;
        total += weight;
        weight *= 0.5;
        q = Vec3 {q.x * 2.07 - 5.3, q.y * 2.07 + 11.9, q.z * 2.07 + 1.7};
    }
    return sum / total;
}

} // namespace cosmo::pictures
