#pragma once

#include "platform/qt/speech/voice.h"

#include <memory>
#include <string>

namespace cosmo {

// Why no voice could be had for a language.
enum class VoiceProblem {
    none,
    engine_failed,       // the engine or its voice could not be loaded
    language_not_spoken, // the engine runs but has no voice for the language
};

struct ChosenVoice {
    std::unique_ptr<Voice> voice; // null when problem is not none
    VoiceProblem problem = VoiceProblem::none;
};

// True for English ("en", "en-GB", ...; none given is English too), which flite reads.
bool is_english(const std::string& language);

// The voice that reads texts of a language: flite's for English, so that
// English keeps its sound, and espeak-ng's for every other language.
ChosenVoice choose_voice(const std::string& language);

} // namespace cosmo
