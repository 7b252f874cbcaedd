#include "solartz/solartz_controls.h"

#include "platform/form.h"
#include "session/game_controls.h"

namespace cosmo {

namespace {

constexpr int window_width = 780;

void build_cards(Form& form, SolartzControls& c) {
    for (unsigned i = 0; i < c.Shape1.size(); ++i)
        c.Shape1[i] = &add_card_frame(form, static_cast<int>(i), 140, 141);
    for (unsigned i = 0; i < c.card_border_shape.size(); ++i)
        c.card_border_shape[i] = &add_card_edge(form, static_cast<int>(i), 131, 132, 7);
    for (unsigned i = 0; i < c.capsule_title_background.size(); ++i)
        c.capsule_title_background[i] = &add_card_panel(form, static_cast<int>(i), 123, 124, black);
    for (unsigned i = 0; i < c.Image1.size(); ++i)
        c.Image1[i] = &add_card_picture(form, static_cast<int>(i), 102);
    for (unsigned i = 0; i < c.capsule_title.size(); ++i)
        c.capsule_title[i] = &add_card_title(form, static_cast<int>(i), 123, 22, 10);
    for (unsigned j = 0; j < 3; ++j)
        c.correct_choice[j] = &add_name_button(form, static_cast<int>(j), 112, 24, 12);
}

void build_review(Form& form, SolartzControls& c) {
    c.fact_list_rich = &form.add_rich_text_box("fact_list_rich");
    c.fact_list_rich->move(0, 0, 355, 405);
    c.fact_list_rich->set_font(game_font("Times New Roman", 12, false));
    c.fact_list_rich->hide();
    for (int b = 0; b < 6; ++b) {
        c.command_facts[static_cast<unsigned>(b)] =
            &game_button(form, "command_facts", b, form.tx("Solartz", "Essay"), 0, 0, 60, 24);
        c.command_facts[static_cast<unsigned>(b)]->hide();
    }
}

} // namespace

SolartzControls build_solartz_controls(Form& form) {
    SolartzControls c;
    build_status_line(form, c, window_width);
    c.time_status_bonus->set_caption(form.tx("Solartz", "Time Bonus"));
    build_cards(form, c);
    c.instruction_label = &game_label(form, "instruction_label", -1, 50, 484, 680, 24,
                                      game_font("Arial", 12), rgb(255, 255, 0));
    c.instruction_label->set_alignment(Alignment::center);
    build_round_end(form, c);
    // The reward grows over the places of the second and third answer
    // cards, wrapping when it no longer fits on one line.
    c.reward->move(230, 168, 545, 300);
    c.reward->set_word_wrap(true);
    build_review(form, c);
    build_essay_frame_and_timers(form, c);
    return c;
}

} // namespace cosmo
