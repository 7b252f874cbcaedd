#pragma once

#include <QLibrary>

#include <memory>
#include <string>

namespace cosmo {

class SoundOutput;

// Plays the game's cues: each call returns at once, the cue plays in the
// background, a new cue cuts off the one still playing, and a missing or
// unreadable file plays nothing. The audio system is loaded when it is first
// needed (or warmed up after the first window is painted), never at start-up.
class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const std::string& file);
    void warm_up();
    void stop_all();

  private:
    SoundOutput* output();

    QLibrary module_;
    std::unique_ptr<SoundOutput> output_;
    bool tried_ = false;
};

} // namespace cosmo
