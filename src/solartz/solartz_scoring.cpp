// Window A's scores: sixteen points a pair, the time bonus banked by a
// flawless round, and the bonus question with its growing reward.
#include "solartz/solartz.h"

#include "matching/bonus_question.h"
#include "matching/praise_cue.h"
#include "platform/desktop.h"
#include "session/session.h"
#include "session/sound_cues.h"
#include "solartz/solartz_rules.h"

namespace cosmo {

void Solartz::score_right() {
    if (sound_on()) play_drawn_praise_cue(desktop());
    round_.pairs_found += 1;
    if (add_right_pair(round_.round_score, game_.total_score, kept_.time_bonus, six_pair_points))
        round_.bonus_running = 0;
    show_scores();
}

void Solartz::score_wrong() {
    round_.wrong_tries += 1;
    if (sound_on()) play_error_cue(desktop());
    add_wrong_pair(round_.round_score, game_.total_score, six_pair_points);
    show_scores();
}

void Solartz::show_scores() {
    c_.score_status_label->set_caption("Score " + std::to_string(round_.round_score));
    c_.total_game_score_label->set_caption("Total Score " + std::to_string(game_.total_score));
}

void Solartz::update_time_bonus() {
    const double elapsed =
        desktop().seconds_since_midnight() - static_cast<double>(round_.round_start_time);
    kept_.time_bonus =
        time_bonus(window_a_time_rule(state().game_type), elapsed, round_.wrong_tries);
    c_.time_status_bonus->set_caption("Time Bonus " + std::to_string(kept_.time_bonus));
}

void Solartz::show_bonus_question() {
    cosmo::show_bonus_question(bonus_question_controls(c_), state().catalogue,
                               bonus_subjects(round_.deal));
}

// A click on answer card i (4, 5 or 6) while the bonus question shows.
void Solartz::bonus_answer(int i) {
    if (i < 4 || i > 6) return;
    if (answer_bonus_question(bonus_question_controls(c_), desktop(), sound_on(), i - 4,
                              bonus_subjects(round_.deal), round_.deal.zany_subject,
                              round_.round_score, game_.total_score))
        show_scores();
    show_average(*c_.average_score_label, kept_.average_score, game_.total_score,
                 state().round_number);
}

} // namespace cosmo
