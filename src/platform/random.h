#pragma once

#include <cstdint>

namespace cosmo {

// The game's random generator: a 64-bit SplitMix generator, chosen because it
// gives the same numbers with every compiler and library (no std:: distributions).
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : state_ {seed} {}

    void reseed(std::uint64_t seed) { state_ = seed; }

    // Uniform in [0, 1), with 53 random bits.
    double next() { return static_cast<double>(next_bits() >> 11) * (1.0 / 9007199254740992.0); }

    // 1 + floor(n x r): a draw from 1..n (n >= 1; any smaller n gives 1).
    int draw(int n) {
        if (n <= 1) return 1;
        return 1 + static_cast<int>(static_cast<double>(n) * next());
    }

  private:
    std::uint64_t next_bits() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

} // namespace cosmo
