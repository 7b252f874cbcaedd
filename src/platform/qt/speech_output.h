#pragma once

#include <QString>

#include <functional>

namespace cosmo {

// The part of reading aloud that needs the speech libraries. It lives in a
// module of its own (speech/), loaded when speech is first asked about, so
// that starting the game does not load a speech engine.
class SpeechOutput {
  public:
    virtual ~SpeechOutput() = default;
    // An empty text when the machine can read aloud, else why it cannot.
    virtual QString unavailable_reason() = 0;
    // Starts reading at once, cutting off the text being read.
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
    // Called when a text has been read to its end (or the engine failed).
    std::function<void()> on_finished;
};

// The module's one entry point: makes its SpeechOutput.
using CreateSpeechOutput = SpeechOutput* (*)();
inline constexpr char speech_module_name[] = "cosmolark_speech";
inline constexpr char speech_module_entry[] = "cosmolark_create_speech_output";

// Reasons shown on a disabled speaker button.
inline constexpr char speech_no_engine_reason[] =
    "Reading aloud needs a speech engine, and none is installed on this computer.";
inline constexpr char speech_no_audio_reason[] =
    "Reading aloud needs a sound output, and this computer has none.";
inline constexpr char speech_failed_reason[] = "The speech engine of this computer does not work: ";

} // namespace cosmo
