#pragma once

#include <QString>

namespace cosmo {

// The part of the sound player that needs the audio libraries. It lives in a
// module of its own (sound/), loaded at the first cue, so that starting the
// game does not load the audio system.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Starts the audio system ahead of the first cue.
    virtual void warm_up() = 0;
    // Starts a cue file at once, cutting off the one still playing.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

// The module's one entry point: makes its SoundOutput.
using CreateSoundOutput = SoundOutput* (*)();
inline constexpr char sound_module_name[] = "cosmolark_sound";
inline constexpr char sound_module_entry[] = "cosmolark_create_sound_output";

} // namespace cosmo
