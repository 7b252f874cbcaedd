#include "platform/qt/speech/voice_choice.h"

#include "platform/qt/speech/espeak_voice.h"
#include "platform/qt/speech/flite_voice.h"

namespace cosmo {

bool is_english(const std::string& language) {
    // No language given is the game's own.
    return language.empty() || language == "en" || language.starts_with("en-") ||
           language.starts_with("en_");
}

ChosenVoice choose_voice(const std::string& language) {
    ChosenVoice chosen;
    if (is_english(language)) {
        auto flite = std::make_unique<FliteVoice>();
        if (!flite->loaded())
            chosen.problem = VoiceProblem::engine_failed;
        else
            chosen.voice = std::move(flite);
        return chosen;
    }
    auto espeak = std::make_unique<EspeakVoice>(language);
    if (!espeak->engine_started())
        chosen.problem = VoiceProblem::engine_failed;
    else if (!espeak->has_language())
        chosen.problem = VoiceProblem::language_not_spoken;
    else
        chosen.voice = std::move(espeak);
    return chosen;
}

} // namespace cosmo
