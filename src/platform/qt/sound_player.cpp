#include "platform/qt/sound_player.h"

#include "platform/qt/content_file.h"
#include "platform/qt/install_layout.h"
#include "platform/qt/sound_output.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace cosmo {

SoundPlayer::SoundPlayer() = default;

// The module stays loaded for the rest of the process: Qt's audio threads may
// still run its code while they wind down.
SoundPlayer::~SoundPlayer() = default;

SoundOutput* SoundPlayer::output() {
    if (output_ || tried_) return output_.get();
    tried_ = true;
    QString error;
    auto create = reinterpret_cast<CreateSoundOutput>(
        load_module_entry(module_, QCoreApplication::applicationDirPath(), sound_module_name,
                          sound_module_entry, error));
    if (!create) {
        // The game plays on without its cues.
        std::fprintf(stderr, "cosmolark: no sound: %s\n", qPrintable(error));
        return nullptr;
    }
    output_.reset(create());
    return output_.get();
}

void SoundPlayer::warm_up() {
    if (SoundOutput* out = output()) out->warm_up();
}

void SoundPlayer::stop_all() {
    if (output_) output_->stop();
}

void SoundPlayer::play(const std::string& file) {
    stop_all();
    QString path = locate_content_file(file);
    if (path.isEmpty()) return;
    if (SoundOutput* out = output()) out->play(QFileInfo(path).absoluteFilePath());
}

} // namespace cosmo
