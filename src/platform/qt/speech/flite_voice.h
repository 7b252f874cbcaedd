#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct cst_voice_struct;

namespace cosmo {

// Sound samples: 16-bit mono at a rate in hertz.
struct Pcm {
    std::vector<std::int16_t> samples;
    int rate = 0;
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// Debian's flite engine with its "awb" voice, called directly: a text in,
// its whole sound out, no audio device involved. One object is used by one
// thread at a time.
class FliteVoice {
  public:
    FliteVoice();
    ~FliteVoice();
    FliteVoice(const FliteVoice&) = delete;
    FliteVoice& operator=(const FliteVoice&) = delete;

    bool loaded() const { return voice_ != nullptr; }
    // The text's sound; no samples when the engine could not speak it.
    Pcm synthesize(const std::string& text);

  private:
    cst_voice_struct* voice_ = nullptr;
};

} // namespace cosmo
