// The stages of a round after the board: the pause, "100 Percent
// Correct!!!", the bonus question and its answer, Continue, and "Game Over"
// before the last review. Timer1 (100 ms) runs the timed displays and the
// clearing of judged pairs; Timer2 (200 ms) the time bonus and the start of
// the review.
#include "matching/bonus_question.h"
#include "matching/round_scoring.h"
#include "session/praise_cue.h"
#include "solarez/solarez.h"

#include "matching/round_stages.h"
#include "platform/desktop.h"
#include "platform/index.h"
#include "session/session.h"
#include "session/sound_cues.h"

#include <array>

namespace cosmo {

void Solarez::timer1_tick() {
    if (timed_displays_tick(
            c_, kept_.display_ticks, c_.reward->top(), [this] { build_review(); },
            [this] { show_bonus_question(); }))
        return;
    if (round_.pairs_found > 3) return;
    if (!is_level_6()) {
        if (round_.pairs_found == 3)
            finish_board();
        else
            count_pair_display(true);
        return;
    }
    // Level 6: a right name stays green for one second, then its pair goes.
    if (c_.correct_choice[at(kept_.name_choice)]->back_color() == green &&
        ++kept_.finish_ticks >= 10) {
        kept_.finish_ticks = 0;
        confirm_name();
    }
    if (round_.pairs_found == 3 && round_.names_chosen == 3)
        finish_board();
    else
        count_pair_display(false);
}

// The board is finished: one second later it is cleared and the round's
// result shown.
void Solarez::finish_board() {
    if (++kept_.finish_ticks < 10) return;
    kept_.finish_ticks = 0;
    for (int p = 0; p < 6; ++p) {
        hide_card(p);
        c_.Shape1[at(p)]->set_border_style(BorderStyle::none);
    }
    const int percent = round_percent(round_.pairs_found, round_.wrong_tries);
    round_.pairs_found = 4;
    show_round_result(percent);
}

// After the bonus answer: the board's pictures go and the review follows
// on the next tick of Timer2.
void Solarez::continue_click() {
    if (!continue_after_bonus(c_, game_.deal.last_round == 1)) return;
    set_picture("");
    for (int p = 0; p < 7; ++p)
        hide_card(p);
    set_caption(caption() + "          Review Screen");
}

void Solarez::timer2_tick() {
    if (!reach_review_stage(4)) return;
    set_back_color(white);
    for (int p = 0; p < 6; ++p)
        c_.capsule_title[at(p)]->set_back_style(BackStyle::transparent);
    if (!show_game_over_if_last()) build_review();
}

} // namespace cosmo
