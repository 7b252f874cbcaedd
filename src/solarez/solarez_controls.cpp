#include "solarez/solarez_controls.h"

#include "platform/form.h"
#include "session/game_controls.h"

namespace cosmo {

SolarezControls build_solarez_controls(Form& form) {
    SolarezControls c;

    build_status_line(form, c, 788);

    for (unsigned p = 0; p < c.Shape1.size(); ++p)
        c.Shape1[p] = &add_card_frame(form, static_cast<int>(p), 172, 204);
    for (unsigned p = 0; p < c.card_border_shape.size(); ++p)
        c.card_border_shape[p] = &add_card_edge(form, static_cast<int>(p), 160, 192, 10);
    c.card_border_shape[6]->hide(); // only the bonus question uses place 6
    for (unsigned p = 0; p < c.capsule_title_background.size(); ++p) {
        c.capsule_title_background[p] = &add_card_panel(form, static_cast<int>(p), 149, 182, white);
        c.capsule_title_background[p]->hide();
    }
    for (unsigned p = 0; p < c.Image1.size(); ++p)
        c.Image1[p] = &add_card_picture(form, static_cast<int>(p), 149);
    for (int p = 0; p < static_cast<int>(c.capsule_title.size()); ++p) {
        Label& title = add_card_title(form, p, 149, 33, 12);
        if (p == 6) title.hide(); // the bonus question's third card
        if (p >= 7) {
            // Only the review screen uses these.
            title.set_back_style(BackStyle::transparent);
            title.set_width(160);
            title.hide();
        }
        c.capsule_title[static_cast<unsigned>(p)] = &title;
    }
    for (unsigned j = 0; j < 3; ++j)
        c.correct_choice[j] = &add_name_button(form, static_cast<int>(j), 140, 22, 9);

    c.instruction_label = &game_label(form, "instruction_label", -1, 66, 474, 648, 26,
                                      game_font("Arial", 12), rgb(255, 255, 0));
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
            &game_button(form, "command_facts", j, form.tx("Solarez", "Essay"), 0, 0, 60, 24);
        c.command_facts[static_cast<unsigned>(j)]->hide();
    }
    build_essay_frame_and_timers(form, c);
    return c;
}

} // namespace cosmo
