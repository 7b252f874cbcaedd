#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <string>

class QSoundEffect;

namespace cosmo {

// Plays the game's cues: each call returns at once, the cue plays in the
// background, a new cue cuts off the one still playing, and a missing or
// unreadable file plays nothing. Each cue file is loaded once, at its first use.
class SoundPlayer : public QObject {
  public:
    SoundPlayer();
    ~SoundPlayer() override;
    void play(const std::string& file);
    void stop_all() { stop_current(); }
    // Starts the audio system ahead of the first cue.
    void warm_up();

  private:
    QSoundEffect* effect_for(const QString& path);
    void stop_current();

    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
    bool waiting_ = false; // the current cue starts when its file is loaded
    bool warmed_up_ = false;
};

} // namespace cosmo
