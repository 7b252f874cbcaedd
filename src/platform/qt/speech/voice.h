#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cosmo {

// Sound samples: 16-bit mono at a rate in hertz.
struct Pcm {
    std::vector<std::int16_t> samples;
    int rate = 0;
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// A speech engine's voice called directly: a text in (UTF-8), its whole sound
// out, no audio device involved. One object is used by one thread at a time.
class Voice {
  public:
    virtual ~Voice() = default;
    // The text's sound; no samples when the engine could not speak it.
    virtual Pcm synthesize(const std::string& text) = 0;
};

} // namespace cosmo
