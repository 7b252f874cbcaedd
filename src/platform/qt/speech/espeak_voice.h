#pragma once

#include "platform/qt/speech/voice.h"

#include <string>

namespace cosmo {

// Debian's espeak-ng engine with its voice for one language, called directly
// like flite. The engine is one per process (its state is global): it is
// started by the first voice and shared, one synthesis at a time.
class EspeakVoice : public Voice {
  public:
    // language: a code such as "es" or "pt-BR".
    explicit EspeakVoice(std::string language);

    // False when the engine could not start (its data is missing).
    bool engine_started() const { return rate_ > 0; }
    // False when the engine runs but has no voice for the language.
    bool has_language() const { return has_language_; }
    Pcm synthesize(const std::string& text) override;

  private:
    std::string language_;
    int rate_ = 0;
    bool has_language_ = false;
};

} // namespace cosmo
