#include "platform/qt/speech/piece_synthesis.h"

namespace cosmo {

PieceSynthesis::PieceSynthesis(Delivery deliver, std::string language)
    : deliver_ {std::move(deliver)}, language_ {std::move(language)} {}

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

VoiceProblem PieceSynthesis::voice_problem() const {
    std::lock_guard lock {mutex_};
    return voice_problem_;
}

void PieceSynthesis::run() {
    ChosenVoice chosen = choose_voice(language_);
    if (!chosen.voice) {
        std::lock_guard lock {mutex_};
        voice_problem_ = chosen.problem;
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
        Pcm sound;
        if (chosen.voice) {
            sound = chosen.voice->synthesize(job.text);
            if (sound.samples.empty()) sound = chosen.voice->synthesize(job.text);
        }
        deliver_(job.reading, job.index, std::move(sound));
    }
}

} // namespace cosmo
