#pragma once

#include <array>

namespace cosmo {

class CommandButton;
class Desktop;
class Image;
class Label;
class Shape;
struct Catalogue;

// The bonus question after every round of both matching windows: three
// answer cards showing round subjects 1..3, answered by one click.

// The answer cards take card places 4, 5 and 6 of the board.
inline constexpr int first_answer_place = 4;
inline constexpr int answer_cards = 3;

struct AnswerCard {
    Shape* edge = nullptr;
    Label* panel = nullptr;
    Label* title = nullptr;
    Image* picture = nullptr;
};

struct BonusQuestionControls {
    std::array<AnswerCard, 3> cards {};
    Label* zany_label = nullptr;
    Label* zany_q = nullptr;
    Label* zany_e = nullptr;
    Image* Big_red_X = nullptr;
    Shape* correct_circle_shape = nullptr;
    Label* reward = nullptr;
    CommandButton* CONTINUE_COMMAND = nullptr;
};

// Shows the question and the three answer cards (borders at left 54, 234
// and 414, top 194), each with its subject's picture and name, clickable.
void show_bonus_question(const BonusQuestionControls& c, const Catalogue& catalogue,
                         const std::array<int, 3>& subjects);

// Marks the answer on card clicked (0..2) when card right (0..2) is the
// right one: "Continue" and the explanation show; a wrong answer gets the
// red cross, the right card the circle and the third card goes; a right one
// moves to the first card, circled, with the growing reward. Returns true
// for a right answer. Sounds and points are the window's.
bool mark_bonus_answer(const BonusQuestionControls& c, int clicked, int right);

void hide_answer_card(const AnswerCard& card);

// A click on answer card clicked (0..2) for round subjects 1..3 and the
// question's subject zany: the answer marked, its cue played when sound is
// on, and a right answer's points added. Returns true for a right answer.
bool answer_bonus_question(const BonusQuestionControls& c, Desktop& desktop, bool sound_on,
                           int clicked, const std::array<int, 3>& subjects, int zany,
                           int& round_score, int& total_score);

// Round subjects 1..3 of a deal: the subjects of the answer cards.
template <typename Deal> std::array<int, 3> bonus_subjects(const Deal& deal) {
    return {deal.round_subject[1], deal.round_subject[2], deal.round_subject[3]};
}

// The bonus question's controls of a matching window: card places 4, 5 and
// 6 serve as the answer cards.
template <typename Controls> BonusQuestionControls bonus_question_controls(const Controls& c) {
    BonusQuestionControls b;
    for (unsigned k = 0; k < answer_cards; ++k) {
        const unsigned p = first_answer_place + k;
        b.cards[k] = {c.card_border_shape[p], c.capsule_title_background[p], c.capsule_title[p],
                      c.Image1[p]};
    }
    b.zany_label = c.zany_label;
    b.zany_q = c.zany_q;
    b.zany_e = c.zany_e;
    b.Big_red_X = c.Big_red_X;
    b.correct_circle_shape = c.correct_circle_shape;
    b.reward = c.reward;
    b.CONTINUE_COMMAND = c.CONTINUE_COMMAND;
    return b;
}

// One Timer1 step of the reward: it grows by half a tick up to 40 points,
// then stays two seconds and goes, back at 10 points and its home top.
// Returns true while it is held (the rest of the tick is skipped).
bool animate_reward(Label& reward, int& display_ticks, int home_top);

// The average from round 2 on: total / rounds, rounded half to even, shown.
void show_average(Label& average_score_label, int& average_score, int total_score, int rounds);

} // namespace cosmo
