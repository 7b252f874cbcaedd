#pragma once

#include "platform/qt/speech/voice.h"

#include <string>

struct cst_voice_struct;

namespace cosmo {

// Debian's flite engine with its "awb" voice, called directly: a text in,
// its whole sound out, no audio device involved. One object is used by one
// thread at a time.
class FliteVoice : public Voice {
  public:
    FliteVoice();
    ~FliteVoice() override;
    FliteVoice(const FliteVoice&) = delete;
    FliteVoice& operator=(const FliteVoice&) = delete;

    bool loaded() const { return voice_ != nullptr; }
    Pcm synthesize(const std::string& text) override;

  private:
    cst_voice_struct* voice_ = nullptr;
};

} // namespace cosmo
