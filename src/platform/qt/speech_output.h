#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace cosmo {

// The part of reading aloud that needs the speech libraries. It lives in a
// module of its own (speech/), loaded at the first reading, so that starting
// the game or showing a window does not load a speech engine.
class SpeechOutput {
  public:
    virtual ~SpeechOutput() = default;
    // An empty text when the machine can read aloud, else why it cannot.
    virtual QString unavailable_reason() = 0;
    // Starts reading the pieces of a text one after the other, cutting off
    // the reading before; reading is the number on_ended reports.
    virtual void say(const QStringList& pieces, std::uint64_t reading) = 0;
    // Silences the reading at once; it reports no end.
    virtual void stop() = 0;
    // Called on the thread of the game when a reading has ended by itself:
    // read to its end, or given up after an error of the audio output. A
    // piece the engine cannot speak is tried again once, then skipped.
    std::function<void(std::uint64_t reading)> on_ended;
};

// The module's one entry point: makes its SpeechOutput for texts in a
// language given by its code ("en", "es", ...).
using CreateSpeechOutput = SpeechOutput* (*)(const char* language);
inline constexpr char speech_module_name[] = "cosmolark_speech";
inline constexpr char speech_module_entry[] = "cosmolark_create_speech_output";

// Reasons shown on a disabled speaker button.
inline constexpr char speech_no_audio_reason[] =
    "Reading aloud needs a sound output, and this computer has none.";
inline constexpr char speech_failed_reason[] = "The speech engine of this computer does not work: ";
inline constexpr char speech_no_voice_reason[] =
    "This computer has no voice that can read aloud in the language of the game.";

} // namespace cosmo
