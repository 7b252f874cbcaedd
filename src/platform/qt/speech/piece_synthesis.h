#pragma once

#include "platform/qt/speech/voice_choice.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cosmo {

// Prepares the pieces of a reading one after the other on a thread of its
// own, so that the game never waits for the engine. The voice of the
// reading's language is loaded by that thread when the first reading starts.
// A piece the engine gives no sound for is tried once more, then delivered
// empty (to be skipped); so is every piece when there is no voice at all.
class PieceSynthesis {
  public:
    // Called on the synthesis thread with each piece in order.
    using Delivery = std::function<void(std::uint64_t reading, std::size_t index, Pcm sound)>;

    // language: the code of the texts' language ("en", "es", ...).
    PieceSynthesis(Delivery deliver, std::string language);
    ~PieceSynthesis();
    PieceSynthesis(const PieceSynthesis&) = delete;
    PieceSynthesis& operator=(const PieceSynthesis&) = delete;

    // Drops the pieces of the reading before and queues these.
    void start(std::uint64_t reading, std::vector<std::string> pieces);
    // Drops every queued piece; the piece being prepared is delivered under
    // its old reading, which the receiver no longer wants.
    void cancel();
    // Why there is no voice, once loading it has failed; none before.
    VoiceProblem voice_problem() const;

  private:
    struct Job {
        std::uint64_t reading;
        std::size_t index;
        std::string text;
    };
    void run();

    Delivery deliver_;
    std::string language_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool quit_ = false;
    VoiceProblem voice_problem_ = VoiceProblem::none;
    std::thread thread_;
};

} // namespace cosmo
