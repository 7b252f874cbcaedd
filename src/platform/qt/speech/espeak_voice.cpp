#include "platform/qt/speech/espeak_voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <mutex>

namespace cosmo {
namespace {

// espeak-ng keeps its voice, its settings and its sound callback for the
// whole process. The engine is started once, by the first voice, and every
// use after that holds this lock, so that two voices (two languages) never
// mix their settings or their sound.
struct Engine {
    std::mutex mutex;
    int rate = 0;         // samples a second; 0 when the engine did not start
    std::string language; // the voice set now
};

constexpr int volume_percent = 75;

// Appends each stretch of sound the engine makes to the buffer that the
// synthesis call passed as its user data.
int collect_samples(short* samples, int count, espeak_EVENT* events) {
    if (!samples || count <= 0 || !events) return 0;
    auto* sink = static_cast<std::vector<std::int16_t>*>(events->user_data);
    if (sink) sink->insert(sink->end(), samples, samples + count);
    return 0;
}

Engine& engine() {
    static Engine instance;
    static std::once_flag once;
    std::call_once(once, [] {
        // Synchronous: espeak_Synth returns once the whole text is made, and
        // no audio device is opened. A missing data folder gives -1, never an
        // exit of the process.
        const int rate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) return;
        espeak_SetSynthCallback(collect_samples);
        instance.rate = rate;
    });
    return instance;
}

// Sets the engine's voice for a language; the engine's lock is held.
bool use_language(Engine& state, const std::string& language) {
    if (state.language == language) return true;
    espeak_VOICE wanted;
    std::memset(&wanted, 0, sizeof wanted);
    wanted.languages = language.c_str();
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK) return false;
    // At the engine's full volume its loudest vowels reach the top of the
    // sample range and crackle once resampled; this keeps them as far below
    // it as flite's voice is.
    espeak_SetParameter(espeakVOLUME, volume_percent, 0);
    state.language = language;
    return true;
}

// espeak-ng 1.51 (Debian 12) matches its spelling rules past the end of some
// words ("lejos" in Spanish is one), into stack memory it never set; on a
// thread (whose stack starts as zeros) that crashes the program now and then.
// The stack the engine is about to use is filled with blanks first, so that
// those reads find the blank that ends a word. 256 KiB is far more than the
// engine's deepest call uses, and far less than a thread's stack.
[[gnu::noinline]] void fill_stack_below_with_blanks() {
    unsigned char area[256 * 1024];
    std::memset(area, ' ', sizeof area);
    // Keeps the filling, though nothing here reads the area afterwards.
    asm volatile("" : : "r"(area) : "memory");
}

} // namespace

EspeakVoice::EspeakVoice(std::string language) : language_ {std::move(language)} {
    Engine& state = engine();
    std::lock_guard lock {state.mutex};
    rate_ = state.rate;
    has_language_ = rate_ > 0 && !language_.empty() && use_language(state, language_);
}

Pcm EspeakVoice::synthesize(const std::string& text) {
    Pcm pcm;
    if (!has_language_ || text.empty()) return pcm;
    Engine& state = engine();
    std::lock_guard lock {state.mutex};
    if (!use_language(state, language_)) return pcm;
    std::vector<std::int16_t> samples;
    fill_stack_below_with_blanks();
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK || samples.empty()) return pcm;
    pcm.samples = std::move(samples);
    pcm.rate = rate_;
    return pcm;
}

} // namespace cosmo
