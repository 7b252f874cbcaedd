#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace cosmo {

// Converts a fraction to the nearest integer, halves going to the even one
// (2.5 -> 2, 3.5 -> 4, -0.5 -> 0), which is how the game turns averages,
// bonuses and colour fades into whole numbers.
inline long long round_half_even(double value) {
    double floor_value = std::floor(value);
    double diff = value - floor_value;
    if (diff > 0.5) return static_cast<long long>(floor_value) + 1;
    if (diff < 0.5) return static_cast<long long>(floor_value);
    long long f = static_cast<long long>(floor_value);
    return (f % 2 == 0) ? f : f + 1;
}

// A value read from a file as a 16-bit integer: rounded half to even, and
// empty when it does not fit (the record holding it is then damaged).
inline std::optional<int> to_int16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value < -32768.5 || value > 32767.5) return std::nullopt;
    long long r = round_half_even(value);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<int>(r);
}

} // namespace cosmo
