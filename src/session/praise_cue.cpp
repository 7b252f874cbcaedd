#include "session/praise_cue.h"

#include "platform/desktop.h"
#include "session/sound_cues.h"

namespace cosmo {

void play_drawn_praise_cue(Desktop& desktop) {
    desktop.randomize();
    switch (desktop.draw(5)) {
    case 1:
        play_tada_cue(desktop);
        break;
    case 2:
        play_good_cue(desktop);
        break;
    case 3:
        play_excellent_cue(desktop);
        break;
    case 4:
        play_yes_cue(desktop);
        break;
    default:
        play_great_job_cue(desktop);
        break;
    }
}

} // namespace cosmo
