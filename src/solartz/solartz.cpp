#include "solartz/solartz.h"

#include "content/card_text.h"
#include "content/catalogue.h"
#include "levels/game_tables.h"
#include "matching/game_end.h"
#include "matching/round_stages.h"
#include "platform/desktop.h"
#include "session/navigation.h"
#include "session/session.h"
#include "solartz/solartz_rules.h"

#include <cmath>
#include <string>

namespace cosmo {

namespace {

constexpr int reward_left = 230;

// Window A in twips, tall enough for the three rows of cards and the
// instruction line under them; twelve card places; level 4 for a level it
// does not serve.
constexpr int window_height_twips = 8415;
// While a chosen name waits, the rest of Timer1 waits too; a wrong name
// makes no beep; cards cleared on a timer keep their titles' captions; the
// praise comes in front of the cleared board.
const MatchingRules solartz_rules {11700,
                                   window_height_twips,
                                   12,
                                   six_pair_points,
                                   window_a_time_rule,
                                   window_a_rounds_in_area,
                                   is_window_a_level,
                                   4,
                                   true,
                                   false,
                                   true,
                                   true};

} // namespace

Solartz::Solartz(Session& session)
    : MatchingWindowOf(session, "solartz", MenuStyle::solartz, solartz_rules,
                       build_solartz_controls) {}

// The load step: builds the round from the program-wide variables and the
// game state kept across reloads, then shows the window.
void Solartz::on_load() {
    begin_load();
    for (CommandButton* b : c_.command_facts)
        b->set_mouse_pointer(pointer_custom);
    c_.Command_off->set_mouse_pointer(pointer_custom);
    c_.instruction_label->show();

    // The reward's home is 0.3 of the way down, where the two other answer
    // cards were: it grows from 10 to 50 points and must stay inside the
    // window, so it starts beside the first answer card rather than at
    // three quarters of the width.
    const int height = window_height_twips / twips_per_pixel;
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

    count_round();

    ProgramState& s = state();
    Desktop& d = desktop();
    round_.deal = deal_six_round(game_.deal, s.subject_used, s.catalogue, s.current_subject,
                                 s.game_type, [&d](int n) { return d.draw(n); });
    for (Shape* frame : c_.Shape1)
        frame->set_border_style(BorderStyle::none);
    for (int k = 1; k <= rules().points.pairs_per_round; ++k)
        fill_cards(k);
    set_up_bonus_labels();

    c_.CONTINUE_COMMAND->hide();
    c_.CONTINUE_COMMAND->set_caption("");
    show();
}

int Solartz::reward_home_top() const {
    return round_.reward_top;
}

} // namespace cosmo
