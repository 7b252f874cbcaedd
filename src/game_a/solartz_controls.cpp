#include "game_a/solartz_controls.h"

#include "game_a/game_controls.h"
#include "platform/form.h"

namespace cosmo {

namespace {

constexpr int card_edge = rgb(192, 192, 0);
constexpr int name_button_face = rgb(192, 255, 255);
constexpr int window_width = 780;

void build_cards(Form& form, SolartzControls& c) {
    for (int i = 0; i < 12; ++i) {
        Shape& frame = form.add_shape("Shape1", i);
        frame.move(0, 0, 140, 141);
        frame.set_border_style(BorderStyle::none);
        frame.set_border_width(2);
        frame.set_border_color(window_text);
        frame.set_back_style(BackStyle::transparent);
        c.Shape1[static_cast<unsigned>(i)] = &frame;
    }
    for (int i = 0; i < 12; ++i) {
        Shape& edge = form.add_shape("card_border_shape", i);
        edge.move(0, 0, 131, 132);
        edge.set_border_width(7);
        edge.set_border_color(card_edge);
        edge.set_back_style(BackStyle::transparent);
        c.card_border_shape[static_cast<unsigned>(i)] = &edge;
    }
    for (int i = 0; i < 12; ++i) {
        Label& panel = game_label(form, "capsule_title_background", i, 0, 0, 123, 124,
                                  game_font("Arial", 10), black);
        panel.set_back_style(BackStyle::opaque);
        panel.set_back_color(black);
        c.capsule_title_background[static_cast<unsigned>(i)] = &panel;
    }
    for (int i = 0; i < 12; ++i) {
        Image& picture = form.add_image("Image1", i);
        picture.move(0, 0, 102, 102);
        picture.set_stretch(true);
        picture.hide();
        c.Image1[static_cast<unsigned>(i)] = &picture;
    }
    for (int i = 0; i < 12; ++i) {
        Label& title =
            game_label(form, "capsule_title", i, 0, 0, 123, 22, game_font("Arial", 10), black);
        title.set_back_style(BackStyle::opaque);
        title.set_back_color(white);
        title.set_alignment(Alignment::center);
        c.capsule_title[static_cast<unsigned>(i)] = &title;
    }
    for (int j = 0; j < 3; ++j) {
        Label& name =
            game_label(form, "correct_choice", j, 0, 0, 112, 24, game_font("Arial", 12), black);
        name.set_back_style(BackStyle::opaque);
        name.set_back_color(name_button_face);
        name.set_alignment(Alignment::center);
        name.set_word_wrap(false);
        name.hide();
        c.correct_choice[static_cast<unsigned>(j)] = &name;
    }
}

void build_review(Form& form, SolartzControls& c) {
    c.fact_list_rich = &form.add_rich_text_box("fact_list_rich");
    c.fact_list_rich->move(0, 0, 355, 405);
    c.fact_list_rich->set_font(game_font("Times New Roman", 12, false));
    c.fact_list_rich->hide();
    for (int b = 0; b < 6; ++b) {
        c.command_facts[static_cast<unsigned>(b)] =
            &game_button(form, "command_facts", b, "Essay", 0, 0, 60, 24);
        c.command_facts[static_cast<unsigned>(b)]->hide();
    }
}

} // namespace

SolartzControls build_solartz_controls(Form& form) {
    SolartzControls c;
    build_status_line(form, c, window_width);
    c.time_status_bonus->set_caption("Time Bonus");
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
