// The stages of a round after the board, alike in both matching windows: the
// pause, "100 Percent Correct!!!", the bonus question and its answer,
// Continue, and "Game Over" before the last review. Timer1 (100 ms) runs the
// timed displays and the board's clearing; Timer2 (200 ms) the time bonus and
// the coming of the review.
#include "matching/matching_window.h"

#include "matching/bonus_question.h"
#include "matching/round_scoring.h"
#include "matching/round_stages.h"
#include "platform/index.h"

namespace cosmo {

void MatchingWindow::timer1_tick() {
    MatchingControls& c = controls();
    RoundScopeBase& round = round_base();
    int& ticks = kept_base().display_ticks;
    // The growing reward first; while it is held the tick ends there.
    if (animate_reward(*c.reward, ticks, reward_home_top())) return;
    if (round.stage == RoundStage::game_over) {
        // Four seconds, then the review with its button.
        if (++ticks < 40) return;
        c.GAME_OVER->hide();
        c.play_again_command->show();
        round.stage = RoundStage::review;
        build_review();
        return;
    }
    if (round.stage == RoundStage::perfect) {
        // Two seconds, then the bonus question.
        if (++ticks < 20) return;
        c.one_hundred_percent->hide();
        show_bonus_question();
    }
    board_tick();
}

void MatchingWindow::board_tick() {
    RoundScopeBase& round = round_base();
    if (round.stage != RoundStage::board) return;
    const int pairs = rules_.points.pairs_per_round;
    MatchingKeptState& kept = kept_base();
    if (naming_level()) {
        // A right name stays on show for one second, then its pair goes.
        if (round.board.name_chosen()) {
            if (++kept.finish_ticks >= 10) {
                kept.finish_ticks = 0;
                confirm_name();
            } else if (rules_.name_wait_holds_board) {
                return;
            }
        }
        if (round.pairs_found == pairs && round.names_chosen == pairs) {
            finish_board();
            return;
        }
    } else if (round.pairs_found == pairs) {
        finish_board();
        return;
    }
    clear_judged_on_show();
}

// A judged pair stays on show for two seconds (twenty ticks of Timer1); the
// counter is not reset otherwise, so a later pair may show for less.
void MatchingWindow::clear_judged_on_show() {
    CardBoard& board = round_base().board;
    MatchingKeptState& kept = kept_base();
    if (board.judged_count() < 2) return;
    if (++kept.pair_shown_ticks < 20) return;
    kept.pair_shown_ticks = 0;
    const std::vector<CardState> before = board_states();
    // At the levels that name their pairs a right pair waits for its name.
    board.settle(!naming_level());
    paint_board_changes(before, !rules_.timed_clears_keep_titles);
}

// The board is finished: one second later it is cleared and the round's
// result shown.
void MatchingWindow::finish_board() {
    MatchingKeptState& kept = kept_base();
    if (++kept.finish_ticks < 10) return;
    kept.finish_ticks = 0;
    RoundScopeBase& round = round_base();
    const BoardView v = board_controls();
    for (int p = 0; p < round.board.size(); ++p) {
        hide_card(p);
        v.frames[at(p)]->set_border_style(BorderStyle::none);
    }
    for (Label* name : v.names)
        name->hide();
    controls().instruction_label->hide();
    const int percent = round_percent(round.pairs_found, round.wrong_tries);
    round.pairs_found += 1;
    show_round_result(percent);
    if (percent > 99 && rules_.praise_in_front) controls().one_hundred_percent->bring_to_front();
}

// After the bonus answer: the answer cards go and the review follows on the
// next tick of Timer2.
void MatchingWindow::continue_click() {
    RoundScopeBase& round = round_base();
    if (round.stage != RoundStage::bonus_answered) return;
    continue_after_bonus(controls(), round.game_ends);
    round.stage = round.game_ends ? RoundStage::game_over_next : RoundStage::review_next;
    for (int p = 0; p < first_answer_place + answer_cards; ++p)
        hide_card(p);
    after_continue();
}

void MatchingWindow::timer2_tick() {
    RoundScopeBase& round = round_base();
    const RoundStage stage = round.stage;
    if (stage == RoundStage::perfect || stage == RoundStage::bonus_question ||
        stage == RoundStage::bonus_answered)
        return;
    // The time bonus counts down until the review's button shows, unless a
    // perfect round has banked it.
    const bool button_waits = stage == RoundStage::board || stage == RoundStage::game_over_next ||
                              stage == RoundStage::game_over;
    if (button_waits && round.bonus_running) update_time_bonus();
    if (stage != RoundStage::review_next && stage != RoundStage::game_over_next) return;
    round.pairs_found += 1;
    leave_board();
    if (stage == RoundStage::game_over_next) {
        MatchingControls& c = controls();
        round.stage = RoundStage::game_over;
        c.GAME_OVER->bring_to_front();
        c.GAME_OVER->show();
        kept_base().display_ticks = 0;
        return;
    }
    round.stage = RoundStage::review;
    build_review();
}

} // namespace cosmo
