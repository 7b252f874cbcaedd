#pragma once

namespace cosmo {

class Desktop;

// The matching games' praise: the generator is reseeded from the clock, one
// of five cues is drawn (1 "tada.wav", 2 "good.wav", 3 "excellent.wav",
// 4 "yes2.wav", 5 "greatjob.wav") and played. Callers test the sound switch
// first: with sound off not even the reseed happens.
void play_drawn_praise_cue(Desktop& desktop);

} // namespace cosmo
