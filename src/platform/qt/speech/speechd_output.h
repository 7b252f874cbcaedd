#pragma once

#include "platform/qt/speech_output.h"

#include <QObject>

#include <memory>
#include <string>

#include <speech-dispatcher/libspeechd.h>

namespace cosmo {

// Reading aloud through the desktop's own speech service (speech-dispatcher),
// so that a player who uses a screen reader hears the voice and speed chosen
// there. The pieces are sent one at a time: each is sent when the service
// reports the end of the one before.
class SpeechdOutput : public QObject, public SpeechOutput {
  public:
    // The service's output when it runs on this desktop, else nullptr: the
    // game never starts the service itself. language: the texts' language.
    static std::unique_ptr<SpeechdOutput> connect_if_running(const std::string& language);
    ~SpeechdOutput() override;

    QString unavailable_reason() override { return {}; }
    void say(const QStringList& pieces, std::uint64_t reading) override;
    void stop() override;

  private:
    explicit SpeechdOutput(SPDConnection* connection);
    // The service's report that a message ended, on the game's thread.
    void message_ended(int message);
    void send_next();

    SPDConnection* connection_;
    QStringList pieces_;
    qsizetype next_ = 0;
    int message_ = -1;
    std::uint64_t reading_ = 0;
};

} // namespace cosmo
