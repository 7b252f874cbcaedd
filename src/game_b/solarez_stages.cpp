// The stages of a round after the board: the pause, "100 Percent
// Correct!!!", the bonus question and its answer, Continue, and "Game Over"
// before the last review. Timer1 (100 ms) runs the timed displays and the
// clearing of judged pairs; Timer2 (200 ms) the time bonus and the start of
// the review.
#include "game_b/card_text.h"
#include "game_b/praise_cue.h"
#include "game_b/round_scoring.h"
#include "game_b/solarez.h"

#include "app/app.h"
#include "app/sound_cues.h"
#include "platform/desktop.h"

#include <array>

namespace cosmo {

namespace {

constexpr std::array<int, 3> answer_left {54, 234, 414};
constexpr int answer_top = 194;

unsigned at(int index) {
    return static_cast<unsigned>(index);
}

} // namespace

void Solarez::timer1_tick() {
    Label& reward = *c_.reward;
    if (reward.visible()) {
        // The reward grows by half on every tick up to 40 points, then stays
        // for two seconds.
        if (reward.font().size < 40) {
            kept_.display_ticks = 0;
            reward.set_font_size(reward.font().size * 1.5);
        } else {
            if (++kept_.display_ticks < 20) return;
            reward.hide();
            reward.set_font_size(10);
        }
    }
    if (c_.GAME_OVER->visible()) {
        if (++kept_.display_ticks < 40) return;
        c_.GAME_OVER->hide();
        c_.play_again_command->show();
        build_review();
        return;
    }
    if (c_.one_hundred_percent->visible()) {
        if (++kept_.display_ticks < 20) return;
        c_.one_hundred_percent->hide();
        show_bonus_question();
    }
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
    if (percent > 99) {
        kept_.display_ticks = 0;
        c_.one_hundred_percent->show();
        if (sound_on()) play_applause_cue(desktop());
    } else {
        show_bonus_question();
    }
    c_.play_again_command->hide();
    if (game_.deal.last_round == 1) c_.play_again_command->set_caption("Show Scores Summary");
}

void Solarez::hide_card(int p) {
    c_.Image1[at(p)]->hide();
    c_.capsule_title[at(p)]->hide();
    c_.capsule_title_background[at(p)]->hide();
    c_.card_border_shape[at(p)]->hide();
}

// Positions 4, 5 and 6 become the answer cards, one per round subject.
void Solarez::show_bonus_question() {
    c_.zany_label->show();
    c_.zany_q->show();
    const Catalogue& cat = state().catalogue;
    for (int k = 1; k <= 3; ++k) {
        const int p = 3 + k;
        const int left = answer_left[at(k - 1)];
        const int s = round_.deal.round_subject[at(k)];
        Shape& edge = *c_.card_border_shape[at(p)];
        edge.move(left, answer_top, 131, 132);
        Label& panel = *c_.capsule_title_background[at(p)];
        panel.move(left + 4, answer_top + 4, 123, 124);
        panel.set_caption("");
        panel.set_back_style(BackStyle::opaque);
        panel.set_back_color(black);
        panel.send_to_back();
        Label& title = *c_.capsule_title[at(p)];
        title.move(left + 4, answer_top + 4, 123, 22);
        const std::string name = subject_name(cat, s);
        title.set_caption(name);
        title.set_alignment(Alignment::center);
        Font f = title.font();
        f.name = "Arial";
        f.bold = true;
        f.size = name_font_size(name, 10, 8);
        title.set_font(f);
        title.set_back_style(BackStyle::opaque);
        title.set_back_color(white);
        title.bring_to_front();
        Image& picture = *c_.Image1[at(p)];
        picture.move(left + 14, answer_top + 26, 100, 100);
        picture.set_stretch(true);
        picture.set_picture(subject_picture(s));
        for (Control* part : std::initializer_list<Control*> {&edge, &panel, &title, &picture})
            part->show();
        set_card_pointer(p, pointer_custom);
    }
}

// A click on answer card i (4, 5 or 6) while the bonus question shows.
void Solarez::bonus_answer(int i) {
    if (i < 4 || i > 6) return;
    c_.CONTINUE_COMMAND->set_caption("Continue");
    c_.CONTINUE_COMMAND->show();
    c_.zany_e->show();
    const RoundDeal& deal = round_.deal;
    int right = 4;
    for (int k = 1; k <= 3; ++k)
        if (deal.round_subject[at(k)] == deal.zany_subject) right = 3 + k;
    auto circle_round = [this](int p) {
        const Shape& edge = *c_.card_border_shape[at(p)];
        c_.correct_circle_shape->move(edge.left() - 34, edge.top() - 40);
        c_.correct_circle_shape->show();
        c_.correct_circle_shape->bring_to_front();
    };
    if (deal.round_subject[at(i - 3)] != deal.zany_subject) {
        if (sound_on()) play_error_cue(desktop());
        const Shape& edge = *c_.card_border_shape[at(i)];
        c_.Big_red_X->move(edge.left() - 4, edge.top() - 4);
        c_.Big_red_X->show();
        c_.Big_red_X->bring_to_front();
        for (int p = 4; p <= 6; ++p)
            set_card_pointer(p, pointer_no_drop);
        circle_round(right);
        for (int p = 4; p <= 6; ++p)
            if (p != i && p != right) hide_card(p);
    } else {
        // The right answer moves to the first answer card, circled.
        Label& first = *c_.capsule_title[4];
        first.set_caption(c_.capsule_title[at(i)]->caption());
        first.set_font(c_.capsule_title[at(i)]->font());
        c_.Image1[4]->copy_picture_from(*c_.Image1[at(i)]);
        circle_round(4);
        set_card_pointer(4, pointer_no_drop);
        hide_card(5);
        hide_card(6);
        c_.reward->set_font_size(10);
        c_.reward->set_caption("!!!   CORRECT   !!!");
        c_.reward->show();
        if (sound_on()) play_drawn_praise_cue(desktop());
        add_bonus_answer(round_.round_score, game_.total_score);
        show_scores();
    }
    const int rounds = state().round_number;
    if (rounds > 1) {
        kept_.average_score = average_score(game_.total_score, rounds);
        c_.average_score_label->set_caption("Average Score " + std::to_string(kept_.average_score));
        c_.average_score_label->show();
    }
}

// After the bonus answer: the board's pictures go and the review follows
// on the next tick of Timer2.
void Solarez::continue_click() {
    CommandButton& button = *c_.CONTINUE_COMMAND;
    if (!button.visible()) return;
    c_.Big_red_X->hide();
    c_.correct_circle_shape->hide();
    button.hide();
    button.set_caption("");
    CommandButton& play_again = *c_.play_again_command;
    if (play_again.caption().empty()) play_again.set_caption("Continue");
    if (game_.deal.last_round != 1) play_again.show();
    set_picture("");
    c_.zany_label->hide();
    c_.zany_q->hide();
    c_.zany_e->hide();
    for (int p = 0; p < 7; ++p)
        hide_card(p);
    set_caption(caption() + "          Review Screen");
}

void Solarez::timer2_tick() {
    if (c_.one_hundred_percent->visible() || c_.CONTINUE_COMMAND->caption() == "Continue" ||
        c_.zany_q->visible())
        return;
    if (!c_.play_again_command->visible() && round_.bonus_running == -1) update_time_bonus();
    if (round_.pairs_found != 4) return;
    round_.pairs_found = 5;
    set_back_color(white);
    for (int p = 0; p < 6; ++p)
        c_.capsule_title[at(p)]->set_back_style(BackStyle::transparent);
    if (c_.play_again_command->caption() == "Show Scores Summary") {
        c_.GAME_OVER->bring_to_front();
        c_.GAME_OVER->show();
        kept_.display_ticks = 0;
    } else {
        build_review();
    }
}

void Solarez::update_time_bonus() {
    const double elapsed =
        desktop().seconds_since_midnight() - static_cast<double>(round_.round_start_time);
    kept_.time_bonus =
        time_bonus(window_b_time_rule(state().game_type), elapsed, round_.wrong_tries);
    c_.time_status_bonus->set_caption("Time Bonus " + std::to_string(kept_.time_bonus));
}

} // namespace cosmo
