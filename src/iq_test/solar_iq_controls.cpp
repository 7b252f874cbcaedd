/*
 * Creates each control of the IQ test window in its design state on the given form and returns
 * pointers to them in a SolarIqControls. The five per-card arrays are filled by matching loops, so
 * index i of Shape1, card_border_shape, capsule_title_background, Image1 and capsule_title all
 * belong to the same card. Every card part starts hidden at 0,0 with only its size set. The
 * verdict, explanation and continue controls also start hidden, and the answer code shows them one
 * by one.
 */
#include "iq_test/solar_iq_controls.h"

#include "platform/form.h"
#include "session/app_form.h"
#include "session/game_controls.h"

namespace cosmo {

namespace {

// Colours of the window's own design.
constexpr int card_edge = rgb(192, 192, 0);
// clue_text colours the question label, and backdrop fills the text box behind the essay.
constexpr int clue_text = rgb(255, 255, 255);
constexpr int backdrop = rgb(24, 32, 72);

} // namespace

SolarIqControls build_solar_iq_controls(Form& form) {
    SolarIqControls c;

    c.status_bar_image = &status_bar(form, 788);

    c.game_level_label =
        &status_label(form, "game_level_label", 12, 90, form.tx("SolarIq", " IQ Level"));
    c.Problem_number_label =
        &status_label(form, "Problem_number_label", 120, 120, form.tx("SolarIq", "Q "));
    c.Problem_number_label->hide();
    // The matching games' status labels: the test leaves them hidden and empty.
    c.average_score_label = &status_label(form, "average_score_label", 260, 150, "");
    c.average_score_label->hide();
    c.time_status_bonus = &status_label(form, "time_status_bonus", 420, 110, "");
    c.time_status_bonus->hide();
    c.score_status_label = &status_label(form, "score_status_label", 540, 90, "");
    c.score_status_label->hide();
    // The status labels run side by side, each starting past the previous one's end: 12 + 90 = 102
    // comes before 120, and the last ends at 648 + 136 = 784.
    c.total_game_score_label =
        &status_label(form, "total_game_score_label", 648, 136, form.tx("SolarIq", "Total Score "));

    // The single controls pass -1 where the card loops below pass the card's index. Word wrap lets
    // a long clue take several lines of the 65-pixel height.
    c.question_label = &game_label(form, "question_label", -1, 100, 36, 569, 65,
                                   game_font("Arial", 11), clue_text);
    c.question_label->set_word_wrap(true);

    for (int i = 0; i < 9; ++i) {
        // std::array is indexed by an unsigned type, so the card number is converted once per
        // pass.
        const auto at = static_cast<unsigned>(i);
        // Shape1 has the outline of a whole card: the 84-pixel picture plus the 19-pixel title
        // gives 103 high.
        Shape& guide = form.add_shape("Shape1", i);
        guide.move(0, 0, 84, 103);
        guide.set_back_style(BackStyle::transparent);
        guide.hide();
        c.Shape1[at] = &guide;
    }
    for (int i = 0; i < 9; ++i) {
        const auto at = static_cast<unsigned>(i);
        Shape& edge = form.add_shape("card_border_shape", i);
        // The border is 8 larger than that outline each way, 92 by 111.
        edge.move(0, 0, 92, 111);
        edge.set_border_width(7);
        edge.set_border_color(card_edge);
        edge.set_back_style(BackStyle::transparent);
        edge.hide();
        c.card_border_shape[at] = &edge;
    }
    for (int i = 0; i < 9; ++i) {
        const auto at = static_cast<unsigned>(i);
        // An opaque panel, 84 by 79, behind each card.
        Label& panel = game_label(form, "capsule_title_background", i, 0, 0, 84, 79,
                                  game_font("Times New Roman", 8), black);
        panel.set_back_style(BackStyle::opaque);
        panel.set_back_color(black);
        panel.hide();
        c.capsule_title_background[at] = &panel;
    }
    for (int i = 0; i < 9; ++i) {
        const auto at = static_cast<unsigned>(i);
        Image& picture = form.add_image("Image1", i);
        picture.move(0, 0, 84, 84);
        picture.set_stretch(true);
        // Pictures and titles start with the custom pointer; after an answer, the answered cards
        // are switched to the no-drop pointer.
        picture.set_mouse_pointer(pointer_custom);
        picture.hide();
        c.Image1[at] = &picture;
    }
    for (int i = 0; i < 9; ++i) {
        const auto at = static_cast<unsigned>(i);
        Label& title = game_label(form, "capsule_title", i, 0, 0, 84, 19,
                                  game_font("Times New Roman", 8), black);
        title.set_back_style(BackStyle::opaque);
        title.set_back_color(white);
        title.set_alignment(Alignment::center);
        // A title keeps to one line. On a wrong answer, the chosen card's font size is copied onto
        // card 1 along with its caption.
        title.set_word_wrap(false);
        title.set_mouse_pointer(pointer_custom);
        title.hide();
        c.capsule_title[at] = &title;
    }

    c.correct_circle_shape = &form.add_shape("correct_circle_shape");
    c.correct_circle_shape->set_shape(ShapeType::oval);
    // ring_card_0 moves the oval to 26 left of and 24 above card 0's 92 by 111 border. That leaves
    // 26 spare on the left and 27 on the right, and 24 above and 26 below.
    c.correct_circle_shape->move(0, 0, 145, 161);
    c.correct_circle_shape->set_border_width(5);
    c.correct_circle_shape->set_border_color(red);
    c.correct_circle_shape->set_back_style(BackStyle::transparent);
    c.correct_circle_shape->hide();

    // Under the ring round the answer, where the other cards were.
    c.reward =
        &game_label(form, "reward", -1, 40, 272, 240, 24, game_font("Arial", 10), rgb(255, 255, 0));
    c.reward->set_alignment(Alignment::center);
    c.reward->set_word_wrap(false);
    c.reward->hide();

    // Shown on a wrong answer at 8 left of and 6 above card 1's border, and brought to the front.
    c.Big_red_X = &form.add_image("Big_red_X");
    c.Big_red_X->move(0, 0, 109, 127);
    c.Big_red_X->set_stretch(true);
    c.Big_red_X->set_picture("big_red_x.png");
    c.Big_red_X->hide();

    c.instruction_label = &game_label(form, "instruction_label", -1, 66, 474, 648, 26,
                                      game_font("Arial", 12), rgb(255, 255, 0));
    c.instruction_label->set_alignment(Alignment::center);
    c.instruction_label->hide();
    c.GAME_OVER = &game_label(form, "GAME_OVER", -1, 130, 150, 528, 140, game_font("Arial", 72),
                              rgb(200, 0, 0));
    c.GAME_OVER->set_caption(form.tx("SolarIq", "Game Over"));
    c.GAME_OVER->set_alignment(Alignment::center);
    c.GAME_OVER->set_word_wrap(false);
    c.GAME_OVER->hide();

    // Hidden until an answer is given. answer_click then sets its caption, shows it and gives it
    // the focus.
    c.CONTINUE_COMMAND = &form.add_button("CONTINUE_COMMAND");
    c.CONTINUE_COMMAND->move(100, 320, 120, 30);
    c.CONTINUE_COMMAND->set_font(game_font("Arial", 10));
    c.CONTINUE_COMMAND->hide();

    c.fact_list_background = &form.add_text_box("fact_list_background");
    // Kept out of the tab order, so keyboard focus never stops on the backdrop.
    c.fact_list_background->set_tab_stop(false);
    c.fact_list_background->move(0, 0, 363, 440);
    c.fact_list_background->set_back_color(backdrop);
    c.fact_list_background->hide();
    // The essay box, whose text the essay speaker reads after an answer. It spans x 328 to 753 and
    // y 104 to 481, which makes it 377 high.
    c.fact_list_rich = &form.add_rich_text_box("fact_list_rich");
    // Below the clue's three lines, ending where the design's box ends.
    c.fact_list_rich->move(328, essay_top, 425, 481 - essay_top);
    c.fact_list_rich->set_font(game_font("MS Sans Serif", 8.5, false));
    c.fact_list_rich->hide();

    c.hand_icon_image = &add_hand_icon(form);
    return c;
}

} // namespace cosmo
