// The audio half of the sound player, built as a module that the game loads
// at its first cue: cues are QSoundEffects, one per file, loaded once.
#include "platform/qt/sound_output.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace cosmo {
namespace {

class EffectOutput : public QObject, public SoundOutput {
  public:
    ~EffectOutput() override {
        for (QSoundEffect* effect : std::as_const(effects_))
            effect->stop();
    }

    void warm_up() override {
        if (warmed_up_) return;
        warmed_up_ = true;
        // Asking for the output device starts the audio back end, the slow part.
        (void)QMediaDevices::defaultAudioOutput();
    }

    void play(const QString& path) override {
        stop();
        QSoundEffect* effect = effect_for(path);
        current_ = effect;
        switch (effect->status()) {
        case QSoundEffect::Ready:
            effect->play();
            break;
        case QSoundEffect::Loading:
        case QSoundEffect::Null:
            waiting_ = true;
            break;
        case QSoundEffect::Error:
            current_ = nullptr;
            break;
        }
    }

    void stop() override {
        if (!current_) return;
        waiting_ = false;
        current_->stop();
        current_ = nullptr;
    }

  private:
    QSoundEffect* effect_for(const QString& path) {
        auto found = effects_.constFind(path);
        if (found != effects_.constEnd()) return *found;
        warm_up();
        auto* effect = new QSoundEffect(this);
        // A cue asked for while its file is still loading starts once it is
        // ready, unless another cue came in the meantime.
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
            if (effect != current_ || !waiting_) return;
            if (effect->status() == QSoundEffect::Ready) {
                waiting_ = false;
                effect->play();
            } else if (effect->status() == QSoundEffect::Error) {
                waiting_ = false;
                current_ = nullptr;
            }
        });
        effect->setSource(QUrl::fromLocalFile(path));
        effects_.insert(path, effect);
        return effect;
    }

    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
    bool waiting_ = false;
    bool warmed_up_ = false;
};

} // namespace
} // namespace cosmo

extern "C" Q_DECL_EXPORT cosmo::SoundOutput* cosmolark_create_sound_output() {
    return new cosmo::EffectOutput;
}
