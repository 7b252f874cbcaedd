#pragma once

#include "platform/host.h"

#include <QLibrary>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace cosmo {

class SpeechOutput;

// Reads texts aloud for the Qt host, in pieces of a sentence or so. The
// speech module and its engine are loaded by the first reading, never at
// start-up or when a window shows. Nothing here shows a message or waits: a
// machine that cannot speak gives its reason in status() once it has tried.
class SpeechPlayer {
  public:
    // language: the code of the texts' language ("en", "es", ...), given to
    // the speech module when it is loaded.
    explicit SpeechPlayer(std::string language = "en");
    ~SpeechPlayer();
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;

    SpeechStatus status();
    void say(const std::string& text, std::uint64_t reading);
    void stop();
    // Called on the game's thread when a reading has ended by itself; a
    // reading that cannot start at all ends at once.
    std::function<void(std::uint64_t reading)> on_ended;

  private:
    SpeechOutput* output();

    std::string language_;
    QLibrary module_;
    std::unique_ptr<SpeechOutput> output_;
    bool tried_ = false;
};

} // namespace cosmo
