// The stages of a round after the board: the pause, "100 Percent
// Correct!!!", the bonus question and its answer, Continue, and "Game Over"
// before the last review. Timer1 (100 ms) runs the timed displays and the
// clearing of judged pairs; Timer2 (200 ms) the time bonus and the start of
// the review.
#include "solartz/solartz.h"

#include "matching/round_scoring.h"
#include "matching/round_stages.h"
#include "platform/desktop.h"
#include "session/session.h"
#include "session/sound_cues.h"

namespace cosmo {

void Solartz::timer1_tick() {
    if (timed_displays_tick(
            c_, kept_.display_ticks, round_.reward_top, [this] { build_review_screen(); },
            [this] { show_bonus_question(); }))
        return;
    if (round_.pairs_found > 6) return;
    if (is_level_7()) {
        // A right name stays on show for one second, then its pair goes.
        if (name_waiting()) {
            if (++kept_.finish_ticks < 10) return;
            kept_.finish_ticks = 0;
            clear_after_name();
        }
        if (round_.pairs_found == 6 && round_.names_chosen == 6) {
            finish_board();
            return;
        }
    } else if (round_.pairs_found == 6) {
        finish_board();
        return;
    }
    clear_judged_pairs();
}

// The board is finished: one second later it is cleared and the round's
// result shown. Returns true once the board has been cleared.
bool Solartz::finish_board() {
    if (++kept_.finish_ticks < 10) return false;
    kept_.finish_ticks = 0;
    for (int p = 0; p < 12; ++p) {
        hide_card(p);
        c_.Shape1[static_cast<unsigned>(p)]->set_border_style(BorderStyle::none);
    }
    for (Label* name : c_.correct_choice)
        name->hide();
    c_.instruction_label->hide();
    const int percent = round_percent(round_.pairs_found, round_.wrong_tries);
    round_.pairs_found = 7;
    show_round_result(percent);
    // Window A brings the praise in front of the cleared board.
    if (percent > 99) c_.one_hundred_percent->bring_to_front();
    return true;
}

// After the bonus answer: the answer cards go and the review follows on the
// next tick of Timer2.
void Solartz::continue_click() {
    if (!continue_after_bonus(c_, game_.deal.last_round == 1)) return;
    for (int p = 0; p <= 6; ++p)
        hide_card(p);
}

void Solartz::timer2_tick() {
    if (!reach_review_stage(7)) return;
    if (!show_game_over_if_last()) build_review_screen();
}

} // namespace cosmo
