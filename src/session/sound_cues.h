#pragma once

namespace cosmo {

class Desktop;

// One routine per cue. They do not look at the sound switch: callers test
// sound_on first, except where a cue always plays.
void play_yes_cue(Desktop& desktop);
void play_good_cue(Desktop& desktop);
void play_tada_cue(Desktop& desktop);
void play_excellent_cue(Desktop& desktop);
void play_great_job_cue(Desktop& desktop);
void play_error_cue(Desktop& desktop);
void play_musica_cue(Desktop& desktop);
void play_drumroll_cue(Desktop& desktop);
void play_applause_cue(Desktop& desktop);

} // namespace cosmo
