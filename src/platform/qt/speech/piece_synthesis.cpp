#include "platform/qt/speech/piece_synthesis.h"

namespace cosmo {

PieceSynthesis::PieceSynthesis(Delivery deliver) : deliver_ {std::move(deliver)} {}

PieceSynthesis::~PieceSynthesis() {
    {
        std::lock_guard lock {mutex_};
        quit_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PieceSynthesis::start(std::uint64_t reading, std::vector<std::string> pieces) {
    {
        std::lock_guard lock {mutex_};
        jobs_.clear();
        for (std::size_t i = 0; i < pieces.size(); ++i)
            jobs_.push_back({reading, i, std::move(pieces[i])});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void PieceSynthesis::cancel() {
    std::lock_guard lock {mutex_};
    jobs_.clear();
}

bool PieceSynthesis::engine_loaded() const {
    std::lock_guard lock {mutex_};
    return !engine_failed_;
}

void PieceSynthesis::run() {
    FliteVoice voice;
    if (!voice.loaded()) {
        std::lock_guard lock {mutex_};
        engine_failed_ = true;
    }
    for (;;) {
        Job job;
        {
            std::unique_lock lock {mutex_};
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Pcm sound = voice.synthesize(job.text);
        if (sound.samples.empty()) sound = voice.synthesize(job.text);
        deliver_(job.reading, job.index, std::move(sound));
    }
}

} // namespace cosmo
