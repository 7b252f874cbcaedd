#include "platform/qt/sound_player.h"

#include "platform/qt/content_file.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace cosmo {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    for (QSoundEffect* effect : std::as_const(effects_)) {
        if (!effect) continue;
        effect->stop();
        delete effect;
    }
}

void SoundPlayer::warm_up() {
    if (warmed_up_) return;
    warmed_up_ = true;
    // Asking for the output device loads the audio back end, the slow part.
    (void)QMediaDevices::defaultAudioOutput();
}

QSoundEffect* SoundPlayer::effect_for(const QString& path) {
    auto found = effects_.constFind(path);
    if (found != effects_.constEnd()) return *found;
    warm_up();
    auto* effect = new QSoundEffect(this);
    // A cue asked for while its file is still loading starts once it is ready,
    // unless another cue came in the meantime.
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
    effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effects_.insert(path, effect);
    return effect;
}

void SoundPlayer::stop_current() {
    if (!current_) return;
    waiting_ = false;
    current_->stop();
    current_ = nullptr;
}

void SoundPlayer::play(const std::string& file) {
    stop_current();
    QString path = locate_content_file(file);
    if (path.isEmpty()) return;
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

} // namespace cosmo
