#include "solarez/solarez.h"

#include "content/catalogue.h"
#include "levels/game_tables.h"
#include "matching/game_end.h"
#include "matching/round_scoring.h"
#include "matching/round_stages.h"
#include "platform/desktop.h"
#include "session/navigation.h"
#include "session/praise_cue.h"
#include "session/session.h"
#include "session/sound_cues.h"

#include <string>

namespace cosmo {

namespace {

// Window B in twips; seven card places (the seventh serves the bonus
// question); level 1 for a level it does not serve. Its Timer1 goes on
// while a chosen name waits, a wrong name beeps, cleared cards lose their
// titles' captions, and the praise keeps its place in the stack.
const MatchingRules solarez_rules {11820,
                                   8415,
                                   7,
                                   three_pair_points,
                                   window_b_time_rule,
                                   rounds_in_area,
                                   is_solarez_level,
                                   1,
                                   false,
                                   true,
                                   false,
                                   false};

} // namespace

Solarez::Solarez(Session& session)
    : MatchingWindowOf(session, "solarez", MenuStyle::solarez, solarez_rules,
                       build_solarez_controls) {}

// The load step: builds the round from the program-wide variables and the
// game state kept across reloads, then shows the window.
void Solarez::on_load() {
    ProgramState& s = state();
    begin_load();
    c_.GAME_OVER->set_left(130);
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
    for (int p = 0; p < rules().card_places; ++p)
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

    count_round();

    Desktop& d = desktop();
    round_.deal = deal_round(game_.deal, s.subject_used, s.catalogue, s.current_subject,
                             s.current_level, s.game_type, [&d](int n) { return d.draw(n); });
    fill_cards();

    set_up_bonus_labels();

    c_.CONTINUE_COMMAND->hide();
    c_.CONTINUE_COMMAND->set_caption("");
    show();
}

} // namespace cosmo
