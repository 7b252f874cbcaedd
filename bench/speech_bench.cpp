// Time to first sound of reading aloud for each of the 38 essays: what the
// engine must do after the press before anything can play, that is cut the
// text into pieces and synthesize the first one (the rest are prepared while
// it plays). The engine is loaded before the timing, as the first press
// loads it once.
#include "content/essay.h"
#include "platform/qt/speech/flite_voice.h"
#include "platform/speech_pieces.h"

#include <benchmark/benchmark.h>

#include <string>

namespace cosmo {
namespace {

std::string essay_text(int subject) {
    return joined_text(
        read_essay_file(std::string(COSMOLARK_CONTENT_DIR) + "/" + essay_file_name(subject)));
}

void BM_FirstPieceOfEssay(benchmark::State& state) {
    const std::string text = essay_text(static_cast<int>(state.range(0)));
    FliteVoice voice;
    double seconds = 0;
    for (auto _ : state) {
        const auto pieces = speech_pieces(text);
        const Pcm sound = voice.synthesize(pieces.front());
        seconds = sound.seconds();
        benchmark::DoNotOptimize(sound.samples.data());
    }
    state.counters["first_piece_s"] = seconds;
}
BENCHMARK(BM_FirstPieceOfEssay)->DenseRange(1, 38)->Unit(benchmark::kMillisecond);

// The first press of a run also loads the voice.
void BM_LoadVoice(benchmark::State& state) {
    for (auto _ : state) {
        FliteVoice voice;
        benchmark::DoNotOptimize(voice.loaded());
    }
}
BENCHMARK(BM_LoadVoice)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace cosmo

BENCHMARK_MAIN();
