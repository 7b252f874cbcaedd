// The speech half of reading aloud, built as a module that the game loads the
// first time speech is asked about: Qt's text-to-speech with the offline
// engine Debian ships (flite), or whatever engine is there.
#include "platform/qt/speech_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QTextToSpeech>

namespace cosmo {
namespace {

class EngineOutput : public QObject, public SpeechOutput {
  public:
    EngineOutput() {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            reason_ = QString::fromLatin1(speech_no_engine_reason);
            return;
        }
        // Without an audio device an engine would fail (or wait) on its first text.
        if (QMediaDevices::audioOutputs().isEmpty()) {
            reason_ = QString::fromLatin1(speech_no_audio_reason);
            return;
        }
        const QString engine = engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite")
                                                                         : engines.constFirst();
        speech_ = new QTextToSpeech(engine, this);
        if (speech_->state() == QTextToSpeech::Error) {
            fail();
            return;
        }
        connect(speech_, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { state_changed(state); });
    }

    ~EngineOutput() override {
        if (speech_) speech_->stop();
    }

    QString unavailable_reason() override { return reason_; }

    void say(const QString& text) override {
        if (!reason_.isEmpty() || !speech_) return;
        reading_ = false;
        if (speech_->state() == QTextToSpeech::Speaking) speech_->stop();
        // Until the engine reports that this text started, a Ready is the
        // end of the text cut off, not of this one.
        starting_ = true;
        speech_->say(text);
        if (speech_->state() == QTextToSpeech::Speaking) {
            starting_ = false;
            reading_ = true;
        }
    }

    void stop() override {
        starting_ = false;
        reading_ = false;
        if (speech_) speech_->stop();
    }

  private:
    void state_changed(QTextToSpeech::State state) {
        switch (state) {
        case QTextToSpeech::Speaking:
            starting_ = false;
            reading_ = true;
            break;
        case QTextToSpeech::Ready:
            if (starting_ || !reading_) break;
            reading_ = false;
            if (on_finished) on_finished();
            break;
        case QTextToSpeech::Error:
            fail();
            if (on_finished) on_finished();
            break;
        case QTextToSpeech::Paused:
            break;
        }
    }

    void fail() {
        starting_ = false;
        reading_ = false;
        QString detail = speech_ ? speech_->errorString() : QString();
        if (detail.isEmpty()) detail = QStringLiteral("it reported an error.");
        reason_ = QString::fromLatin1(speech_failed_reason) + detail;
    }

    QTextToSpeech* speech_ = nullptr;
    QString reason_;
    bool starting_ = false;
    bool reading_ = false;
};

} // namespace
} // namespace cosmo

extern "C" Q_DECL_EXPORT cosmo::SpeechOutput* cosmolark_create_speech_output() {
    return new cosmo::EngineOutput;
}
