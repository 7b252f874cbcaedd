// The speech half of reading aloud, built as a module that the game loads at
// its first reading: the desktop's speech service where it runs, else the
// engine the game depends on for the language (flite for English, espeak-ng
// for the others), played through Qt Multimedia.
#include "platform/qt/speech/speechd_output.h"
#include "platform/qt/speech/voice_output.h"

#include <string>

extern "C" Q_DECL_EXPORT cosmo::SpeechOutput* cosmolark_create_speech_output(const char* language) {
    const std::string code = language ? language : "en";
    if (auto service = cosmo::SpeechdOutput::connect_if_running(code)) return service.release();
    return new cosmo::VoiceOutput(code);
}
