// The IQ test's answer click: the verdict on the cards, the cues, the score
// and the explanation.
#include "content/card_text.h"
#include "iq_test/missed_questions.h"
#include "iq_test/solar_iq.h"
#include "platform/desktop.h"
#include "platform/index.h"
#include "platform/translation.h"
#include "session/praise_cue.h"
#include "session/session.h"
#include "session/sound_cues.h"

#include <string>

namespace cosmo {

void SolarIq::answer_click(int i) {
    // A question takes one answer; the answered cards show it with the
    // no-drop pointer.
    if (test_.answered) return;
    if (i < 0 || i >= iq_card_count || test_.answer_subject == 0) return;
    test_.answered = true;

    c_.CONTINUE_COMMAND->set_caption(tx("SolarIq", "Continue"));
    c_.CONTINUE_COMMAND->show();
    // The one thing left to do is to go on: the keyboard goes there, so that
    // Enter continues whichever way the answer was given.
    set_focus(c_.CONTINUE_COMMAND);
    c_.fact_list_rich->show();
    essay_speaker_.set_text(c_.fact_list_rich->text());
    essay_speaker_.show(state().speech_on);

    const bool right = i == test_.answer_card;
    if (right)
        show_right_answer();
    else
        show_wrong_answer(i);
    // Right: the praise; wrong: the ringed right answer's name. Then the score.
    const std::string verdict = right ? c_.reward->caption() : c_.capsule_title[0]->caption() + ".";
    desktop().announce(*this, verdict + " " + c_.total_game_score_label->caption() + ".");
}

// The chosen card crossed out beside the right one in its ring.
void SolarIq::show_wrong_answer(int i) {
    if (state().sound_is_on()) play_error_cue(desktop());
    test_.missed.push_back(missed_question(state().catalogue, desktop().language(),
                                           test_.question_number, test_.answer_subject,
                                           test_.answer_clue, c_.capsule_title[at(i)]->caption()));

    Shape& frame_1 = *c_.card_border_shape[1];
    c_.Big_red_X->move(frame_1.left() - 8, frame_1.top() - 6);
    c_.Big_red_X->show();
    c_.Big_red_X->bring_to_front();

    Label& title_1 = *c_.capsule_title[1];
    const Label& chosen = *c_.capsule_title[at(i)];
    if (i != 1) {
        title_1.set_caption(chosen.caption());
        title_1.set_font_size(chosen.font().size);
        c_.Image1[1]->set_picture(c_.Image1[at(i)]->picture());
    }
    // Card 1 shows the wrong choice even where the category dealt one card only.
    title_1.show();
    c_.Image1[1]->show();
    frame_1.show();

    const std::string answer = subject_name(state().catalogue, test_.answer_subject);
    set_card_name(0, answer);
    c_.Image1[0]->set_picture(subject_picture(test_.answer_subject));

    for (int k = 0; k < 2; ++k) {
        c_.capsule_title[at(k)]->set_mouse_pointer(pointer_no_drop);
        c_.Image1[at(k)]->set_mouse_pointer(pointer_no_drop);
    }
    c_.card_border_shape[0]->set_left(c_.card_border_shape[0]->left() - 10);
    c_.capsule_title[0]->set_left(c_.capsule_title[0]->left() - 10);
    c_.Image1[0]->set_left(c_.Image1[0]->left() - 10);

    ring_card_0();
    for (int k = 2; k < iq_card_count; ++k)
        hide_card(k);
    c_.Big_red_X->bring_to_front();
}

// The right card moved to place 0 in its ring, praise and five points.
void SolarIq::show_right_answer() {
    const int a = test_.answer_card;
    if (a != 0) {
        set_card_name(0, c_.capsule_title[at(a)]->caption());
        c_.Image1[0]->set_picture(c_.Image1[at(a)]->picture());
    }
    set_card_name(0, c_.capsule_title[0]->caption());
    c_.capsule_title[0]->set_mouse_pointer(pointer_no_drop);
    c_.Image1[0]->set_mouse_pointer(pointer_no_drop);

    ring_card_0();
    for (int k = 1; k < iq_card_count; ++k)
        hide_card(k);

    c_.reward->set_font_size(10);
    c_.reward->show();
    if (state().sound_is_on()) play_drawn_praise_cue(desktop());
    c_.reward->set_caption(tx("SolarIq", "!!!   CORRECT   !!!"));
    test_.iq_score += iq_points_per_answer;
    c_.total_game_score_label->set_caption(
        fill(tx("SolarIq", "Total Score %1"), {std::to_string(test_.iq_score)}));
}

void SolarIq::ring_card_0() {
    const Shape& frame_0 = *c_.card_border_shape[0];
    c_.correct_circle_shape->move(frame_0.left() - 26, frame_0.top() - 24);
    c_.correct_circle_shape->show();
}

void SolarIq::hide_card(int i) {
    c_.capsule_title[at(i)]->hide();
    c_.Image1[at(i)]->hide();
    c_.card_border_shape[at(i)]->hide();
}

} // namespace cosmo
