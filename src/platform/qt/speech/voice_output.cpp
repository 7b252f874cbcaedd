#include "platform/qt/speech/voice_output.h"

#include "platform/qt/speech/piece_stream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <cstdio>

namespace cosmo {
namespace {

// Silence after the last piece, so that the end of the reading is heard
// before the stream stops: more than the output's buffer holds.
constexpr double tail_seconds = 0.3;
constexpr double buffer_seconds = 0.1;

} // namespace

VoiceOutput::VoiceOutput(const std::string& language)
    : synthesis_ {[this](std::uint64_t reading, std::size_t index, Pcm sound) {
                      // Prepared on the synthesis thread, played on the game's.
                      QMetaObject::invokeMethod(
                          this,
                          [this, reading, index, sound = std::move(sound)] {
                              piece_ready(reading, index, sound);
                          },
                          Qt::QueuedConnection);
                  },
                  language} {}

VoiceOutput::~VoiceOutput() {
    stop();
}

QString VoiceOutput::unavailable_reason() {
    if (QMediaDevices::audioOutputs().isEmpty()) return QString::fromLatin1(speech_no_audio_reason);
    switch (synthesis_.voice_problem()) {
    case VoiceProblem::none:
        return {};
    case VoiceProblem::engine_failed:
        return QString::fromLatin1(speech_failed_reason) +
               QStringLiteral("its voice could not be loaded.");
    case VoiceProblem::language_not_spoken:
        return QString::fromLatin1(speech_no_voice_reason);
    }
    return {};
}

void VoiceOutput::say(const QStringList& pieces, std::uint64_t reading) {
    stop();
    reading_ = reading;
    pieces_ = static_cast<std::size_t>(pieces.size());
    prepared_ = 0;
    if (pieces.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this] { end_reading(); }, Qt::QueuedConnection);
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(pieces_);
    for (const QString& piece : pieces)
        texts.push_back(piece.toStdString());
    synthesis_.start(reading, std::move(texts));
}

void VoiceOutput::stop() {
    reading_ = 0;
    synthesis_.cancel();
    stop_playing();
}

void VoiceOutput::piece_ready(std::uint64_t reading, std::size_t index, const Pcm& sound) {
    // A piece of a reading stopped or cut off since is dropped.
    if (reading != reading_ || reading == 0) return;
    prepared_ = index + 1;
    if (sound.samples.empty())
        std::fprintf(stderr, "cosmolark: speech: piece %zu could not be spoken, skipped\n",
                     index + 1);
    else
        play(sound);
    if (prepared_ < pieces_) return;
    if (!stream_) {
        // Nothing of the text could be spoken.
        end_reading();
        return;
    }
    const auto tail = static_cast<qsizetype>(rate_ * tail_seconds);
    stream_->append(QByteArray(tail * 2, '\0'));
    stream_->finish();
}

void VoiceOutput::play(const Pcm& sound) {
    const QByteArray bytes(reinterpret_cast<const char*>(sound.samples.data()),
                           static_cast<qsizetype>(sound.samples.size() * 2));
    if (!sink_) {
        QAudioFormat format;
        format.setSampleRate(sound.rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
        // A small buffer: Stop silences what the server holds, and a piece
        // ready after a pause starts soon.
        sink_->setBufferSize(static_cast<qsizetype>(sound.rate * buffer_seconds) * 2);
        stream_ = new PieceStream(sink_);
        rate_ = sound.rate;
        stream_->open(QIODevice::ReadOnly);
        connect(sink_, &QAudioSink::stateChanged, this,
                [this](QAudio::State state) { sink_state_changed(state); });
        stream_->append(bytes);
        sink_->start(stream_);
        return;
    }
    stream_->append(bytes);
}

void VoiceOutput::sink_state_changed(QAudio::State state) {
    if (!sink_) return;
    const QAudio::Error error = sink_->error();
    if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError) {
        // This reading ends; the next one opens the output again.
        std::fprintf(stderr, "cosmolark: speech: the audio output failed (%d)\n", int(error));
        end_reading();
        return;
    }
    if ((state == QAudio::IdleState || state == QAudio::StoppedState) && stream_->played_out())
        end_reading();
}

void VoiceOutput::end_reading() {
    const std::uint64_t reading = reading_;
    stop();
    if (reading != 0 && on_ended) on_ended(reading);
}

void VoiceOutput::stop_playing() {
    if (!sink_) return;
    QAudioSink* sink = std::exchange(sink_, nullptr);
    stream_ = nullptr;
    sink->disconnect(this);
    // Drops what the sound server still holds, then closes the stream.
    sink->reset();
    sink->stop();
    sink->deleteLater();
}

} // namespace cosmo
