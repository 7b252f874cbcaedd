#include "platform/qt/speech/flite_voice.h"

#include <mutex>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_awb(const char* voxdir);
}

namespace cosmo {
namespace {

// flite keeps one instance of each voice for the whole process: registering
// it again gives the same one, and unregistering it would take it from every
// other user. It is loaded once, by the first user, and kept.
cst_voice* awb_voice() {
    static std::once_flag once;
    static cst_voice* voice = nullptr;
    std::call_once(once, [] {
        flite_init();
        voice = register_cmu_us_awb(nullptr);
    });
    return voice;
}

} // namespace

FliteVoice::FliteVoice() : voice_ {awb_voice()} {}

FliteVoice::~FliteVoice() = default;

Pcm FliteVoice::synthesize(const std::string& text) {
    Pcm pcm;
    if (!voice_ || text.empty()) return pcm;
    cst_wave* wave = flite_text_to_wave(text.c_str(), voice_);
    if (!wave) return pcm;
    const int count = cst_wave_num_samples(wave);
    const short* samples = cst_wave_samples(wave);
    if (count > 0 && samples) {
        pcm.samples.assign(samples, samples + count);
        pcm.rate = cst_wave_sample_rate(wave);
    }
    delete_wave(wave);
    return pcm;
}

} // namespace cosmo
