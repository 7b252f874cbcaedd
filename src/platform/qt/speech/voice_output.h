#pragma once

#include "platform/qt/speech/piece_synthesis.h"
#include "platform/qt/speech_output.h"

#include <QAudio>
#include <QObject>

#include <string>

class QAudioSink;

namespace cosmo {

class PieceStream;

// Reading aloud with the engines the game depends on: the voice of the
// game's language (flite for English, espeak-ng for the others) prepares the
// pieces on a thread of its own, and Qt Multimedia plays them one after the
// other through one audio stream per reading, as it plays the cues.
class VoiceOutput : public QObject, public SpeechOutput {
  public:
    // language: the code of the texts' language ("en", "es", ...).
    explicit VoiceOutput(const std::string& language);
    ~VoiceOutput() override;

    QString unavailable_reason() override;
    void say(const QStringList& pieces, std::uint64_t reading) override;
    void stop() override;

  private:
    void piece_ready(std::uint64_t reading, std::size_t index, const Pcm& sound);
    void play(const Pcm& sound);
    void sink_state_changed(QAudio::State state);
    void end_reading();
    void stop_playing();

    std::uint64_t reading_ = 0;
    std::size_t pieces_ = 0;
    std::size_t prepared_ = 0;
    int rate_ = 0;
    QAudioSink* sink_ = nullptr;
    PieceStream* stream_ = nullptr;
    // Declared last, so that its thread is joined before anything above goes.
    PieceSynthesis synthesis_;
};

} // namespace cosmo
