#pragma once

#include "vec3.h"

#include <cstdint>

namespace cosmo::pictures {

// The pictures' own random generator (SplitMix64): the same seed gives the same pictures on
// every machine and every run.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_ {seed} {}

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [low, high).
    double range(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform integer in [0, count).
    int below(int count);
    // Roughly normal with mean 0 and deviation 1 (sum of uniforms).
    double gaussian();

  private:
    std::uint64_t state_;
};

// Smooth gradient noise in about -1..1, the same for the same seed and point.
double gradient_noise(std::uint32_t seed, const Vec3& p);

// Fractal sum of gradient noise octaves, each at twice the frequency and half the weight.
// The result stays in about -1..1.
double fbm(std::uint32_t seed, const Vec3& p, int octaves, double gain = 0.5);

// Ridged fractal noise in 0..1: bright thin ridges, for filaments and cracks.
double ridged(std::uint32_t seed, const Vec3& p, int octaves);

inline double fbm2(std::uint32_t seed, double x, double y, int octaves, double gain = 0.5) {
    return fbm(seed, Vec3 {x, y, 0.37}, octaves, gain);
}

} // namespace cosmo::pictures
