#include "matching/matching_controls.h"

#include "platform/form.h"
#include "session/app_form.h"
#include "session/game_controls.h"

namespace cosmo {

void build_status_line(Form& form, MatchingControls& c, int width) {
    c.status_bar_image = &status_bar(form, width);
    c.game_level_label =
        &status_label(form, "game_level_label", 12, 70, form.tx("MatchingWindow", "Level "));
    c.Problem_number_label =
        &status_label(form, "Problem_number_label", 92, 120, form.tx("MatchingWindow", "Round "));
    c.average_score_label = &status_label(form, "average_score_label", 222, 150,
                                          form.tx("MatchingWindow", "Average Score "));
    c.average_score_label->hide();
    c.time_status_bonus = &status_label(form, "time_status_bonus", 390, 120,
                                        form.tx("MatchingWindow", "Time Bonus "));
    c.score_status_label =
        &status_label(form, "score_status_label", 530, 100, form.tx("MatchingWindow", "Score "));
    c.total_game_score_label = &status_label(form, "total_game_score_label", 648, 136,
                                             form.tx("MatchingWindow", "Total Score "));
}

void build_round_end(Form& form, MatchingControls& c) {
    c.one_hundred_percent = &banner_label(form, "one_hundred_percent",
                                          form.tx("MatchingWindow", "100 Percent Correct!!!"), 60,
                                          100, 668, 170, 48, rgb(255, 255, 0));
    c.one_hundred_percent->set_word_wrap(true);
    c.zany_label = &game_label(form, "zany_label", -1, 20, 24, 420, 40, game_font("Arial", 18),
                               rgb(255, 255, 0));
    c.zany_label->set_caption(form.tx("MatchingWindow", "Zany Bonus Question:"));
    c.zany_label->hide();
    c.zany_q = &game_label(form, "zany_q", -1, 20, 70, 748, 112, game_font("Arial", 14));
    c.zany_q->hide();
    c.zany_e = &game_label(form, "zany_e", -1, 20, 370, 748, 96, game_font("Arial", 12),
                           rgb(200, 255, 255));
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
    c.reward = &banner_label(form, "reward", "", 200, 226, 580, 90, 10, rgb(255, 255, 0));
    c.reward->set_word_wrap(false);
    c.GAME_OVER = &banner_label(form, "GAME_OVER", form.tx("MatchingWindow", "Game Over"), 130, 150,
                                528, 140, 72, rgb(200, 0, 0));
    c.GAME_OVER->set_word_wrap(false);

    c.CONTINUE_COMMAND = &game_button(form, "CONTINUE_COMMAND", -1, "", 334, 470, 120, 30);
    c.CONTINUE_COMMAND->hide();
    c.play_again_command = &game_button(form, "play_again_command", -1, "", 314, 484, 160, 26);
    c.play_again_command->hide();
}

void build_essay_frame_and_timers(Form& form, MatchingControls& c) {
    c.fact_list_background = &form.add_text_box("fact_list_background");
    c.fact_list_background->set_tab_stop(false);
    c.fact_list_background->move(0, 0, 363, 440);
    c.fact_list_background->set_back_color(essay_backdrop);
    c.fact_list_background->hide();
    c.Command_off =
        &game_button(form, "Command_off", -1, form.tx("MatchingWindow", "Go Back"), 0, 36, 90, 24);
    c.Command_off->hide();

    c.hand_icon_image = &add_hand_icon(form);
    c.Timer1 = &form.add_timer("Timer1", 100);
    c.Timer2 = &form.add_timer("Timer2", 200);
}

} // namespace cosmo
