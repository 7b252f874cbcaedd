#include "platform/qt/speech_player.h"

#include "platform/qt/install_layout.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/speech_output.h"
#include "platform/speech_pieces.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace cosmo {

SpeechPlayer::SpeechPlayer(std::string language) : language_ {std::move(language)} {}

// The module stays loaded for the rest of the process: the engine's threads
// may still run its code while they wind down.
SpeechPlayer::~SpeechPlayer() = default;

SpeechOutput* SpeechPlayer::output() {
    if (output_ || tried_) return output_.get();
    tried_ = true;
    QString error;
    auto create = reinterpret_cast<CreateSpeechOutput>(
        load_module_entry(module_, QCoreApplication::applicationDirPath(), speech_module_name,
                          speech_module_entry, error));
    if (!create) {
        // The game goes on with its speaker buttons disabled.
        std::fprintf(stderr, "cosmolark: no speech: %s\n", qPrintable(error));
        return nullptr;
    }
    output_.reset(create(language_.c_str()));
    output_->on_ended = [this](std::uint64_t reading) {
        if (on_ended) on_ended(reading);
    };
    return output_.get();
}

SpeechStatus SpeechPlayer::status() {
    // Until the first reading the machine is taken to speak: finding out
    // would load the engine.
    if (!tried_) return {true, ""};
    SpeechOutput* out = output_.get();
    if (!out) return {false, Host::speech_missing_reason};
    const QString reason = out->unavailable_reason();
    if (!reason.isEmpty()) return {false, from_qstring(reason)};
    return {true, ""};
}

void SpeechPlayer::say(const std::string& text, std::uint64_t reading) {
    SpeechOutput* out = output();
    if (!out || !out->unavailable_reason().isEmpty()) {
        if (on_ended) on_ended(reading);
        return;
    }
    QStringList pieces;
    for (const std::string& piece : speech_pieces(text))
        pieces.append(to_qstring(piece));
    out->say(pieces, reading);
}

void SpeechPlayer::stop() {
    if (output_) output_->stop();
}

} // namespace cosmo
