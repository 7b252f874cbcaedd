#include "matching/bonus_question.h"

#include "content/card_text.h"
#include "matching/round_scoring.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/translation.h"
#include "session/praise_cue.h"
#include "session/sound_cues.h"

#include <initializer_list>
#include <string>

namespace cosmo {

namespace {

constexpr std::array<int, 3> answer_left {54, 234, 414};
constexpr int answer_top = 194;

void set_pointer(const AnswerCard& card, int pointer) {
    card.title->set_mouse_pointer(pointer);
    card.picture->set_mouse_pointer(pointer);
}

void circle_round(const BonusQuestionControls& c, const AnswerCard& card) {
    c.correct_circle_shape->move(card.edge->left() - 34, card.edge->top() - 40);
    c.correct_circle_shape->show();
    c.correct_circle_shape->bring_to_front();
}

} // namespace

void show_bonus_question(const BonusQuestionControls& c, const Catalogue& catalogue,
                         const std::array<int, 3>& subjects) {
    c.zany_label->show();
    c.zany_q->show();
    for (unsigned k = 0; k < 3; ++k) {
        const AnswerCard& card = c.cards[k];
        const int left = answer_left[k];
        card.edge->move(left, answer_top, 131, 132);
        card.panel->move(left + 4, answer_top + 4, 123, 124);
        card.panel->set_caption("");
        card.panel->set_back_style(BackStyle::opaque);
        card.panel->set_back_color(black);
        card.panel->send_to_back();
        const std::string name = subject_name(catalogue, subjects[k]);
        Label& title = *card.title;
        title.move(left + 4, answer_top + 4, 123, 22);
        title.set_caption(name);
        title.set_alignment(Alignment::center);
        Font f = title.font();
        f.name = "Arial";
        f.bold = true;
        f.size = name_font_size(name, 10, 8);
        title.set_font(f);
        title.set_back_style(BackStyle::opaque);
        title.set_back_color(white);
        title.bring_to_front();
        card.picture->move(left + 14, answer_top + 26, 100, 100);
        card.picture->set_stretch(true);
        card.picture->set_picture(subject_picture(subjects[k]));
        for (Control* part :
             std::initializer_list<Control*> {card.edge, card.panel, card.title, card.picture})
            part->show();
        set_pointer(card, pointer_custom);
    }
}

bool mark_bonus_answer(const BonusQuestionControls& c, int clicked, int right) {
    c.CONTINUE_COMMAND->set_caption(c.CONTINUE_COMMAND->form().tx("MatchingWindow", "Continue"));
    c.CONTINUE_COMMAND->show();
    c.zany_e->show();
    const auto& cards = c.cards;
    if (clicked != right) {
        const Shape& edge = *cards[static_cast<unsigned>(clicked)].edge;
        c.Big_red_X->move(edge.left() - 4, edge.top() - 4);
        c.Big_red_X->show();
        c.Big_red_X->bring_to_front();
        for (const AnswerCard& card : cards)
            set_pointer(card, pointer_no_drop);
        circle_round(c, cards[static_cast<unsigned>(right)]);
        for (int k = 0; k < 3; ++k)
            if (k != clicked && k != right) hide_answer_card(cards[static_cast<unsigned>(k)]);
        return false;
    }
    // The right answer moves to the first answer card, circled.
    const AnswerCard& answer = cards[static_cast<unsigned>(clicked)];
    cards[0].title->set_caption(answer.title->caption());
    cards[0].title->set_font(answer.title->font());
    cards[0].picture->copy_picture_from(*answer.picture);
    circle_round(c, cards[0]);
    set_pointer(cards[0], pointer_no_drop);
    hide_answer_card(cards[1]);
    hide_answer_card(cards[2]);
    c.reward->set_font_size(10);
    c.reward->set_caption(c.reward->form().tx("MatchingWindow", "!!!   CORRECT   !!!"));
    c.reward->show();
    return true;
}

bool answer_bonus_question(const BonusQuestionControls& c, Desktop& desktop, bool sound_on,
                           int clicked, const std::array<int, 3>& subjects, int zany,
                           int& round_score, int& total_score) {
    int right = 0;
    for (int k = 0; k < 3; ++k)
        if (subjects[static_cast<unsigned>(k)] == zany) right = k;
    if (!mark_bonus_answer(c, clicked, right)) {
        if (sound_on) play_error_cue(desktop);
        return false;
    }
    if (sound_on) play_drawn_praise_cue(desktop);
    add_bonus_answer(round_score, total_score);
    return true;
}

void hide_answer_card(const AnswerCard& card) {
    card.picture->hide();
    card.title->hide();
    card.panel->hide();
    card.edge->hide();
}

bool animate_reward(Label& reward, int& display_ticks, int home_top) {
    if (!reward.visible()) return false;
    if (reward.font().size < 40) {
        display_ticks = 0;
        reward.set_font_size(reward.font().size * 1.5);
        return false;
    }
    if (++display_ticks < 20) return true;
    reward.hide();
    reward.set_font_size(10);
    reward.set_top(home_top);
    return false;
}

void show_average(Label& average_score_label, int& average_score_value, int total_score,
                  int rounds) {
    if (rounds <= 1) return;
    average_score_value = average_score(total_score, rounds);
    average_score_label.set_caption(
        fill(average_score_label.form().tx("MatchingWindow", "Average Score %1"),
             {std::to_string(average_score_value)}));
    average_score_label.show();
}

} // namespace cosmo
