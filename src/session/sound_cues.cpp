#include "session/sound_cues.h"

#include "platform/desktop.h"

namespace cosmo {

void play_yes_cue(Desktop& desktop) {
    desktop.play_sound("yes2.wav");
}
void play_good_cue(Desktop& desktop) {
    desktop.play_sound("good.wav");
}
void play_tada_cue(Desktop& desktop) {
    desktop.play_sound("tada.wav");
}
void play_excellent_cue(Desktop& desktop) {
    desktop.play_sound("excellent.wav");
}
void play_great_job_cue(Desktop& desktop) {
    desktop.play_sound("greatjob.wav");
}
void play_error_cue(Desktop& desktop) {
    desktop.play_sound("M_Error.wav");
}
void play_musica_cue(Desktop& desktop) {
    desktop.play_sound("Musica.wav");
}
void play_drumroll_cue(Desktop& desktop) {
    desktop.play_sound("DRUMROLL.wav");
}
void play_applause_cue(Desktop& desktop) {
    desktop.play_sound("5applaus.wav");
}

} // namespace cosmo
