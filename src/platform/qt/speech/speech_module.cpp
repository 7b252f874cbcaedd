// The speech half of reading aloud, built as a module that the game loads at
// its first reading: the desktop's speech service where it runs, else the
// flite engine the game depends on, played through Qt Multimedia.
#include "platform/qt/speech/speechd_output.h"
#include "platform/qt/speech/voice_output.h"

extern "C" Q_DECL_EXPORT cosmo::SpeechOutput* cosmolark_create_speech_output() {
    if (auto service = cosmo::SpeechdOutput::connect_if_running()) return service.release();
    return new cosmo::VoiceOutput;
}
