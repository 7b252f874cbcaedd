#include "platform/qt/speech/flite_voice.h"

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_awb(const char* voxdir);
void unregister_cmu_us_awb(cst_voice* voice);
}

namespace cosmo {

FliteVoice::FliteVoice() {
    flite_init();
    voice_ = register_cmu_us_awb(nullptr);
}

FliteVoice::~FliteVoice() {
    if (voice_) unregister_cmu_us_awb(voice_);
}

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
