#include "game_b/solarez_controls.h"

#include "app/app_form.h"
#include "game_a/game_controls.h"
#include "platform/form.h"

#include <string>

namespace cosmo {

namespace {

constexpr int card_edge = rgb(192, 192, 0);
constexpr int name_button_face = rgb(192, 255, 255);

Font font(const char* name, double size, bool bold = true) {
    return game_font(name, size, bold);
}

Label& label(Form& form, const char* name, int index, int left, int top, int width, int height,
             const Font& f, int fore = white) {
    return game_label(form, name, index, left, top, width, height, f, fore);
}

} // namespace

SolarezControls build_solarez_controls(Form& form) {
    SolarezControls c;

    build_status_line(form, c, 788);

    for (int p = 0; p < 6; ++p) {
        Shape& frame = form.add_shape("Shape1", p);
        frame.move(0, 0, 172, 204);
        frame.set_border_style(BorderStyle::none);
        frame.set_border_width(2);
        frame.set_border_color(window_text);
        frame.set_back_style(BackStyle::transparent);
        c.Shape1[static_cast<unsigned>(p)] = &frame;
    }
    for (int p = 0; p < 7; ++p) {
        Shape& edge = form.add_shape("card_border_shape", p);
        edge.move(0, 0, 160, 192);
        edge.set_border_width(10);
        edge.set_border_color(card_edge);
        edge.set_back_style(BackStyle::transparent);
        if (p == 6) edge.hide(); // only the bonus question uses place 6
        c.card_border_shape[static_cast<unsigned>(p)] = &edge;
    }
    for (int p = 0; p < 7; ++p) {
        Label& panel =
            label(form, "capsule_title_background", p, 0, 0, 149, 182, font("Arial", 10), black);
        panel.set_back_style(BackStyle::opaque);
        panel.set_back_color(white);
        panel.hide();
        c.capsule_title_background[static_cast<unsigned>(p)] = &panel;
    }
    for (int p = 0; p < 7; ++p) {
        Image& picture = form.add_image("Image1", p);
        picture.move(0, 0, 149, 149);
        picture.set_stretch(true);
        picture.hide();
        c.Image1[static_cast<unsigned>(p)] = &picture;
    }
    for (int p = 0; p < 12; ++p) {
        Label& title = label(form, "capsule_title", p, 0, 0, 149, 33, font("Arial", 12), black);
        title.set_back_style(BackStyle::opaque);
        title.set_back_color(white);
        title.set_alignment(Alignment::center);
        if (p == 6) title.hide(); // the bonus question's third card
        if (p >= 7) {
            // Only the review screen uses these.
            title.set_back_style(BackStyle::transparent);
            title.set_width(160);
            title.hide();
        }
        c.capsule_title[static_cast<unsigned>(p)] = &title;
    }
    for (int j = 0; j < 3; ++j) {
        Label& name = label(form, "correct_choice", j, 0, 0, 140, 22, font("Arial", 9), black);
        name.set_back_style(BackStyle::opaque);
        name.set_back_color(name_button_face);
        name.set_alignment(Alignment::center);
        name.set_word_wrap(false);
        name.hide();
        c.correct_choice[static_cast<unsigned>(j)] = &name;
    }

    c.instruction_label = &label(form, "instruction_label", -1, 66, 474, 648, 26, font("Arial", 12),
                                 rgb(255, 255, 0));
    c.instruction_label->set_alignment(Alignment::center);

    build_round_end(form, c);

    for (int j = 0; j < 3; ++j) {
        RichTextBox& box = form.add_rich_text_box("fact_list_rich", j);
        box.move(0, 0, 249, 280);
        box.hide();
        c.fact_list_rich[static_cast<unsigned>(j)] = &box;
    }
    for (int j = 0; j < 3; ++j) {
        c.command_facts[static_cast<unsigned>(j)] =
            &game_button(form, "command_facts", j, "Essay", 0, 0, 60, 24);
        c.command_facts[static_cast<unsigned>(j)]->hide();
    }
    build_essay_frame_and_timers(form, c);
    return c;
}

} // namespace cosmo
