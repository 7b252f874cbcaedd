#pragma once

#include "platform/host.h"

#include <QLibrary>

#include <functional>
#include <memory>
#include <string>

namespace cosmo {

class SpeechOutput;

// Reads texts aloud for the Qt host. The speech module and its engine are
// loaded when speech is first asked about (or warmed up after the first
// window is painted), never at start-up. Nothing here shows a message or
// waits: a machine that cannot speak gives its reason in status().
class SpeechPlayer {
  public:
    SpeechPlayer();
    ~SpeechPlayer();
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;

    SpeechStatus status();
    void say(const std::string& text);
    void stop();
    void warm_up() { (void)output(); }
    // Called when a text has been read to its end.
    std::function<void()> on_finished;

  private:
    SpeechOutput* output();

    QLibrary module_;
    std::unique_ptr<SpeechOutput> output_;
    std::string missing_reason_;
    bool tried_ = false;
};

} // namespace cosmo
