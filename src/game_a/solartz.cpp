#include "game_a/solartz.h"

#include "app/app.h"
#include "app/navigation.h"
#include "content/catalogue.h"
#include "game_a/game_end.h"
#include "game_a/round_stages.h"
#include "game_a/solartz_rules.h"
#include "game_b/card_text.h"
#include "game_b/game_tables.h"
#include "platform/desktop.h"

#include <cmath>
#include <string>

namespace cosmo {

namespace {

constexpr int reward_left = 230;

} // namespace

Solartz::Solartz(App& app) : AppForm(app, "solartz"), menus_ {app, *this, MenuStyle::window_a} {}

void Solartz::build() {
    set_design_size(solartz_width_twips, solartz_height_twips);
    set_caption("Cosmolark");
    menus_.build([this] { reset_game_from_menu(); });
    c_ = build_solartz_controls(*this);

    wire_card_clicks(c_.capsule_title, c_.Image1, 12,
                     [this](int i, const Control& clicked) { card_click(i, clicked); });
    tell_card_picks(c_);
    wire_indexed_clicks(c_.correct_choice, [this](int j) { name_click(j); });
    wire_indexed_clicks(c_.command_facts, [this](int j) { open_essay_view(j); });
    wire_round_handlers(c_, {[this] { continue_click(); }, [this] { play_again_click(); },
                             [this] { close_essay_view(); }, [this] { timer1_tick(); },
                             [this] { timer2_tick(); }});
}

// The load step: builds the round from the program-wide variables and the
// game state kept across reloads, then shows the window.
void Solartz::on_load() {
    ProgramState& s = state();
    // A damaged player record may name a level or area this window does not
    // serve: play level 4, or the first category, rather than a broken board.
    if (!is_window_a_level(s.current_level)) s.current_level = 4;
    if (s.current_subject < 0 || s.current_subject > 5) s.current_subject = 1;
    round_ = RoundScope {};

    s.leaving_by_program = 0;
    set_picture("galaxy4.bmp");
    menus_.set_check_marks();

    s.subject_area_title = subject_area_title(s.current_subject);
    for (CommandButton* b : c_.command_facts)
        b->set_mouse_pointer(pointer_custom);
    c_.Command_off->set_mouse_pointer(pointer_custom);
    s.game_type = game_type_for_level(s.current_level);
    set_caption(" Cosmolark          Level " + std::to_string(s.current_level) + "          " +
                s.subject_area_title);
    c_.instruction_label->set_caption(instruction_caption(s.game_type));
    c_.instruction_label->show();

    // The reward's home is 0.3 of the way down, where the two other answer
    // cards were: it grows from 10 to 50 points and must stay inside the
    // window, so it starts beside the first answer card rather than at
    // three quarters of the width.
    const int height = solartz_height_twips / twips_per_pixel;
    round_.reward_top = static_cast<int>(std::lround(0.3 * height));
    c_.reward->move(reward_left, round_.reward_top);
    c_.reward->hide();
    c_.one_hundred_percent->move(60, 100);

    for (Label* name : c_.correct_choice) {
        name->hide();
        name->set_mouse_pointer(pointer_custom);
    }
    c_.Command_off->hide();
    c_.fact_list_rich->hide();
    c_.fact_list_background->hide();

    round_.round_start_time = static_cast<float>(desktop().seconds_since_midnight());
    for (CommandButton* b : c_.command_facts)
        b->hide();
    c_.play_again_command->hide();
    c_.play_again_command->set_caption("");

    lay_out_board();
    c_.play_again_command->set_mouse_pointer(pointer_custom);
    c_.CONTINUE_COMMAND->set_mouse_pointer(pointer_custom);

    centre_on_screen(200);
    desktop().randomize();
    s.round_number += 1;
    show_round_status();

    if (s.round_number == 1) {
        // A new game. The total is cleared here as well, so that a game
        // abandoned without the menus never leaks into the next one.
        start_new_deal(game_.deal, s.subject_used);
        game_.picks_in_pair = 0;
        game_.total_score = 0;
        c_.total_game_score_label->set_caption("Total Score 0");
    }

    Desktop& d = desktop();
    round_.deal = deal_six_round(game_.deal, s.subject_used, s.catalogue, s.current_subject,
                                 s.game_type, [&d](int n) { return d.draw(n); });
    for (Shape* frame : c_.Shape1)
        frame->set_border_style(BorderStyle::none);
    for (int k = 1; k <= 6; ++k)
        fill_cards(k);
    set_up_bonus_labels();

    c_.CONTINUE_COMMAND->hide();
    c_.CONTINUE_COMMAND->set_caption("");
    show();
}

void Solartz::show_round_status() {
    const ProgramState& s = state();
    c_.total_game_score_label->set_caption("Total Score " + std::to_string(game_.total_score));
    if (s.round_number > 2) {
        c_.average_score_label->set_caption("Average Score " + std::to_string(kept_.average_score));
        c_.average_score_label->show();
    }
    c_.Problem_number_label->set_caption(
        "Round " + std::to_string(s.round_number) + " of " +
        std::to_string(window_a_rounds_in_area(s.current_subject)));
    c_.Problem_number_label->show();
    c_.game_level_label->set_caption("Level " + std::to_string(s.current_level));
}

// The bonus question of the round waits, hidden, for the end of the board.
void Solartz::set_up_bonus_labels() {
    const Catalogue& cat = state().catalogue;
    const int zany = round_.deal.zany_subject;
    c_.zany_label->move(20, 24);
    c_.zany_q->move(20, 70);
    c_.zany_e->move(20, 370);
    const bool known = zany >= 0 && zany < static_cast<int>(cat.subject_extra_1.size()) &&
                       zany < static_cast<int>(cat.subject_extra_2.size());
    c_.zany_q->set_caption(known ? cat.subject_extra_1[static_cast<unsigned>(zany)] : "");
    c_.zany_e->set_caption(known ? cat.subject_extra_2[static_cast<unsigned>(zany)] : "");
    c_.zany_label->hide();
    c_.zany_q->hide();
    c_.zany_e->hide();
}

bool Solartz::on_query_unload(bool) {
    return confirm_close(app());
}

void Solartz::reset_game_from_menu() {
    round_.round_score = 0;
    game_.total_score = 0;
}

bool Solartz::sound_on() const {
    return state().sound_on == -1;
}

bool Solartz::is_level_7() const {
    return state().game_type == 5;
}

// The review screen's button: the next round, or after the last round the
// record and the score summary.
void Solartz::play_again_click() {
    play_again_or_show_scores(app(), *this, *c_.play_again_command, game_.total_score,
                              game_.deal.last_round);
}

} // namespace cosmo
