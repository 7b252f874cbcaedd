#include "game_b/solarez_controls.h"

#include "platform/form.h"

#include <string>

namespace cosmo {

namespace {

// Colours of the window's own design.
constexpr int status_text = rgb(255, 255, 160);
constexpr int card_edge = rgb(192, 192, 0);
constexpr int name_button_face = rgb(192, 255, 255);
constexpr int backdrop = rgb(24, 32, 72);

Font font(const char* name, double size, bool bold = true) {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

Label& label(Form& form, const char* name, int index, int left, int top, int width, int height,
             const Font& f, int fore = white) {
    Label& l = form.add_label(name, index);
    l.move(left, top, width, height);
    l.set_font(f);
    l.set_fore_color(fore);
    l.set_back_style(BackStyle::transparent);
    return l;
}

Label& status_label(Form& form, const char* name, int left, int width, const char* caption) {
    Label& l = label(form, name, -1, left, 5, width, 18, font("Arial", 10), status_text);
    l.set_caption(caption);
    l.set_word_wrap(false);
    return l;
}

Label& banner(Form& form, const char* name, const char* caption, int left, int top, int width,
              int height, double size, int fore) {
    Label& l = label(form, name, -1, left, top, width, height, font("Arial", size), fore);
    l.set_caption(caption);
    l.set_alignment(Alignment::center);
    l.hide();
    return l;
}

CommandButton& button(Form& form, const char* name, int index, const char* caption, int left,
                      int top, int width, int height) {
    CommandButton& b = form.add_button(name, index);
    b.set_caption(caption);
    b.move(left, top, width, height);
    b.set_font(font("Arial", 10));
    return b;
}

} // namespace

SolarezControls build_solarez_controls(Form& form) {
    SolarezControls c;

    c.status_bar_image = &form.add_image("status_bar_image");
    c.status_bar_image->move(0, 0, 788, 28);
    c.status_bar_image->set_stretch(true);
    c.status_bar_image->set_picture("status_bar.bmp");
    c.status_bar_image->set_mouse_pointer(pointer_no_drop);

    // One line along the top edge, from the left.
    c.game_level_label = &status_label(form, "game_level_label", 12, 70, "Level ");
    c.Problem_number_label = &status_label(form, "Problem_number_label", 92, 120, "Round ");
    c.average_score_label = &status_label(form, "average_score_label", 222, 150, "Average Score ");
    c.average_score_label->hide();
    c.time_status_bonus = &status_label(form, "time_status_bonus", 390, 120, "Time Bonus ");
    c.score_status_label = &status_label(form, "score_status_label", 530, 100, "Score ");
    c.total_game_score_label =
        &status_label(form, "total_game_score_label", 648, 136, "Total Score ");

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

    c.one_hundred_percent = &banner(form, "one_hundred_percent", "100 Percent Correct!!!", 60, 100,
                                    668, 170, 48, rgb(255, 255, 0));
    c.one_hundred_percent->set_word_wrap(true);
    c.zany_label =
        &label(form, "zany_label", -1, 20, 24, 420, 40, font("Arial", 18), rgb(255, 255, 0));
    c.zany_label->set_caption("Zany Bonus Question:");
    c.zany_label->hide();
    c.zany_q = &label(form, "zany_q", -1, 20, 70, 748, 112, font("Arial", 14));
    c.zany_q->hide();
    c.zany_e = &label(form, "zany_e", -1, 20, 370, 748, 96, font("Arial", 12), rgb(200, 255, 255));
    c.zany_e->hide();

    c.Big_red_X = &form.add_image("Big_red_X");
    c.Big_red_X->move(0, 0, 139, 140);
    c.Big_red_X->set_stretch(true);
    c.Big_red_X->set_picture("big_red_x.png");
    c.Big_red_X->hide();
    c.correct_circle_shape = &form.add_shape("correct_circle_shape");
    c.correct_circle_shape->set_shape(ShapeType::oval);
    c.correct_circle_shape->move(0, 0, 199, 212);
    c.correct_circle_shape->set_border_width(5);
    c.correct_circle_shape->set_border_color(red);
    c.correct_circle_shape->set_back_style(BackStyle::transparent);
    c.correct_circle_shape->hide();

    // Beside the first answer card, where the other two were.
    c.reward = &banner(form, "reward", "", 200, 226, 580, 90, 10, rgb(255, 255, 0));
    c.reward->set_word_wrap(false);
    c.GAME_OVER = &banner(form, "GAME_OVER", "Game Over", 130, 150, 528, 140, 72, rgb(200, 0, 0));
    c.GAME_OVER->set_word_wrap(false);

    c.CONTINUE_COMMAND = &button(form, "CONTINUE_COMMAND", -1, "", 334, 470, 120, 30);
    c.CONTINUE_COMMAND->hide();
    c.play_again_command = &button(form, "play_again_command", -1, "", 314, 484, 160, 26);
    c.play_again_command->hide();

    c.fact_list_background = &form.add_text_box("fact_list_background");
    c.fact_list_background->move(0, 0, 363, 440);
    c.fact_list_background->set_back_color(backdrop);
    c.fact_list_background->hide();
    for (int j = 0; j < 3; ++j) {
        RichTextBox& box = form.add_rich_text_box("fact_list_rich", j);
        box.move(0, 0, 249, 280);
        box.hide();
        c.fact_list_rich[static_cast<unsigned>(j)] = &box;
    }
    for (int j = 0; j < 3; ++j) {
        c.command_facts[static_cast<unsigned>(j)] =
            &button(form, "command_facts", j, "Essay", 0, 0, 60, 24);
        c.command_facts[static_cast<unsigned>(j)]->hide();
    }
    c.Command_off = &button(form, "Command_off", -1, "Go Back", 0, 36, 90, 24);
    c.Command_off->hide();

    c.hand_icon_image = &form.add_image("hand_icon_image");
    c.hand_icon_image->move(0, 0, 32, 32);
    c.hand_icon_image->set_picture("hand.png");
    c.hand_icon_image->hide();

    c.Timer1 = &form.add_timer("Timer1", 100);
    c.Timer2 = &form.add_timer("Timer2", 200);
    return c;
}

} // namespace cosmo
