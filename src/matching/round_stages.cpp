#include "matching/round_stages.h"

#include "matching/bonus_question.h"
#include "matching/matching_controls.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace cosmo {

void set_card_kind(Label& title, CardKind kind) {
    title.set_tag(kind == CardKind::picture ? "1" : "0");
}

void mark_wrong_name(const MatchingControls& c, Label& button) {
    button.set_back_color(red);
    c.instruction_label->set_caption(
        c.instruction_label->form().tx("MatchingWindow", "Oops! Wrong answer! Try again."));
    c.instruction_label->show();
    Form& form = button.form();
    form.desktop().announce(form, c.instruction_label->caption() + " " +
                                      c.score_status_label->caption() + ". " +
                                      c.total_game_score_label->caption() + ".");
}

void wire_round_handlers(const MatchingControls& c, const RoundHandlers& handlers) {
    c.CONTINUE_COMMAND->on_click = handlers.continue_click;
    c.play_again_command->on_click = handlers.play_again_click;
    c.Command_off->on_click = handlers.close_essay_view;
    c.Timer1->on_tick = handlers.timer1_tick;
    c.Timer2->on_tick = handlers.timer2_tick;
}

void continue_after_bonus(const MatchingControls& c, bool game_ends) {
    CommandButton& button = *c.CONTINUE_COMMAND;
    c.Big_red_X->hide();
    c.correct_circle_shape->hide();
    button.hide();
    button.set_caption("");
    CommandButton& play_again = *c.play_again_command;
    if (!game_ends) {
        play_again.set_caption(play_again.form().tx("MatchingWindow", "Continue"));
        play_again.show();
    }
    c.zany_label->hide();
    c.zany_q->hide();
    c.zany_e->hide();
}

} // namespace cosmo
