#include "game_b/solarez.h"

#include "app/app.h"
#include "app/navigation.h"
#include "app/sound_cues.h"
#include "content/catalogue.h"
#include "game_a/game_end.h"
#include "game_a/round_stages.h"
#include "game_b/game_tables.h"
#include "game_b/praise_cue.h"
#include "game_b/round_scoring.h"
#include "platform/desktop.h"

#include <string>

namespace cosmo {

Solarez::Solarez(App& app) : AppForm(app, "solarez"), menus_ {app, *this, MenuStyle::window_b} {}

void Solarez::build() {
    set_design_size(solarez_width_twips, solarez_height_twips);
    set_caption("Cosmolark");
    menus_.build([this] { reset_game_from_menu(); });
    c_ = build_solarez_controls(*this);

    wire_card_clicks(c_.capsule_title, c_.Image1, 7,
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
void Solarez::on_load() {
    ProgramState& s = state();
    // A damaged player record may name a level or area this window does not
    // serve: play level 1, or the first category, rather than a broken board.
    if (!is_window_b_level(s.current_level)) s.current_level = 1;
    if (s.current_subject < 0 || s.current_subject > 5) s.current_subject = 1;
    round_ = RoundScope {};

    set_picture("galaxy4.bmp");
    s.leaving_by_program = 0;
    menus_.set_check_marks();
    c_.GAME_OVER->set_left(130);

    s.subject_area_title = subject_area_title(s.current_subject);
    s.game_type = game_type_for_level(s.current_level);

    set_caption(" Cosmolark          Level " + std::to_string(s.current_level) + "          " +
                s.subject_area_title);

    c_.instruction_label->set_caption(instruction_caption(s.game_type));
    if (s.round_number > 0) c_.instruction_label->hide();

    c_.one_hundred_percent->move(60, 100);
    for (Label* name : c_.correct_choice) {
        name->hide();
        name->set_mouse_pointer(pointer_custom);
    }
    for (CommandButton* b : c_.command_facts)
        b->set_mouse_pointer(pointer_custom);
    c_.Command_off->set_mouse_pointer(pointer_custom);
    c_.play_again_command->set_mouse_pointer(pointer_custom);
    c_.CONTINUE_COMMAND->set_mouse_pointer(pointer_custom);
    for (int p = 0; p < 7; ++p)
        set_card_pointer(p, pointer_custom);
    c_.Command_off->hide();
    for (RichTextBox* box : c_.fact_list_rich)
        box->hide();

    round_.round_start_time = static_cast<float>(desktop().seconds_since_midnight());
    set_up_board();
    for (CommandButton* b : c_.command_facts)
        b->hide();
    c_.play_again_command->hide();
    c_.play_again_command->set_caption("");

    centre_on_screen(200);

    desktop().randomize();
    s.round_number += 1;

    c_.total_game_score_label->set_caption("Total Score " + std::to_string(game_.total_score));
    if (s.round_number > 2) {
        c_.average_score_label->set_caption("Average Score " + std::to_string(kept_.average_score));
        c_.average_score_label->show();
    }
    c_.Problem_number_label->set_caption("Round " + std::to_string(s.round_number) + " of " +
                                         std::to_string(rounds_in_area(s.current_subject)));
    c_.Problem_number_label->show();
    c_.game_level_label->set_caption("Level " + std::to_string(s.current_level));

    if (s.round_number == 1) {
        // A new game. The total is cleared here as well, so that a game
        // abandoned without the menus never leaks into the next one.
        start_new_deal(game_.deal, s.subject_used);
        game_.picks_in_pair = 0;
        game_.total_score = 0;
        c_.total_game_score_label->set_caption("Total Score 0");
    }

    Desktop& d = desktop();
    round_.deal = deal_round(game_.deal, s.subject_used, s.catalogue, s.current_subject,
                             s.current_level, s.game_type, [&d](int n) { return d.draw(n); });
    fill_cards();

    const int zany = round_.deal.zany_subject;
    c_.zany_label->move(20, 24);
    c_.zany_q->move(20, 70);
    c_.zany_e->move(20, 370);
    const Catalogue& cat = s.catalogue;
    if (zany >= 0 && zany < static_cast<int>(cat.subject_extra_1.size())) {
        c_.zany_q->set_caption(cat.subject_extra_1[static_cast<unsigned>(zany)]);
        c_.zany_e->set_caption(cat.subject_extra_2[static_cast<unsigned>(zany)]);
    }

    c_.CONTINUE_COMMAND->hide();
    c_.CONTINUE_COMMAND->set_caption("");
    show();
}

bool Solarez::on_query_unload(bool) {
    return confirm_close(app());
}

void Solarez::reset_game_from_menu() {
    round_.round_score = 0;
    game_.total_score = 0;
}

bool Solarez::sound_on() const {
    return state().sound_on == -1;
}

void Solarez::score_right() {
    if (sound_on()) play_drawn_praise_cue(desktop());
    round_.pairs_found += 1;
    if (add_right_pair(round_.round_score, game_.total_score, kept_.time_bonus, three_pair_points))
        round_.bonus_running = 0;
    show_scores();
}

void Solarez::score_wrong() {
    round_.wrong_tries += 1;
    add_wrong_pair(round_.round_score, game_.total_score, three_pair_points);
    if (sound_on()) play_error_cue(desktop());
    show_scores();
}

void Solarez::show_scores() {
    c_.score_status_label->set_caption("Score " + std::to_string(round_.round_score));
    c_.total_game_score_label->set_caption("Total Score " + std::to_string(game_.total_score));
}

// The review screen's button: the next round, or after the last round the
// record and the score summary.
void Solarez::play_again_click() {
    play_again_or_show_scores(app(), *this, *c_.play_again_command, game_.total_score,
                              game_.deal.last_round);
}

} // namespace cosmo
