// The board of window B: six cards, picked two by two, judged, and at level 6
// named with the three name buttons. The cards carry their own state: the
// frame round each card shows whether it is idle, picked, right or wrong, and
// its mouse pointer whether it still reacts.
#include "content/card_text.h"
#include "solarez/solarez.h"

#include "matching/round_stages.h"
#include "platform/desktop.h"
#include "platform/index.h"
#include "session/session.h"

#include <array>

namespace cosmo {

namespace {

constexpr std::array<int, 6> frame_left {66, 304, 542, 66, 304, 542};
constexpr std::array<int, 6> frame_top {40, 40, 40, 266, 266, 266};
constexpr int text_card_height = 182;
constexpr int name_button_face = rgb(192, 255, 255);

} // namespace

bool Solarez::is_level_6() const {
    return game_type() == GameType::clue_pairs;
}

// Places the six cards in their design positions, every frame shown.
void Solarez::set_up_board() {
    for (int p = 0; p < 6; ++p) {
        const int left = frame_left[at(p)];
        const int top = frame_top[at(p)];
        Label& title = *c_.capsule_title[at(p)];
        set_card_kind(title, CardKind::text);
        set_card_pointer(p, pointer_custom);
        c_.Shape1[at(p)]->move(left, top, 172, 204);
        c_.card_border_shape[at(p)]->move(left + 6, top + 6, 160, 192);
        title.move(left + 11, top + 10, 149, 33);
        title.set_back_color(white);
        Label& panel = *c_.capsule_title_background[at(p)];
        panel.set_caption("");
        panel.move(title.left(), title.top(), title.width(), text_card_height);
        panel.hide();
        c_.Image1[at(p)]->move(left + 11, top + 43, 149, 149);
        c_.Shape1[at(p)]->set_border_style(BorderStyle::solid);
    }
    set_card_pointer(6, pointer_custom);
}

// A text card: the title grows over the whole card, in front of its panel.
void Solarez::make_text_card(int p, const std::string& text) {
    Label& title = *c_.capsule_title[at(p)];
    c_.capsule_title_background[at(p)]->show();
    title.bring_to_front();
    title.set_height(text_card_height);
    title.set_caption(text);
    title.set_alignment(Alignment::left);
    title.set_font_bold(true);
    title.set_font_size(10);
    title.set_left(title.left() + 2);
    title.set_width(title.width() - 3);
}

// Fills the cards with the dealt round: card A and card B of each subject.
void Solarez::fill_cards() {
    for (Shape* frame : c_.Shape1) {
        frame->set_back_color(green);
        frame->set_border_style(BorderStyle::none);
    }
    const Catalogue& cat = state().catalogue;
    const int level = state().current_level.number();
    const RoundDeal& deal = round_.deal;
    for (unsigned k = 1; k <= 3; ++k) {
        const int s = deal.round_subject[k];
        const int a = deal.card_a_pos[k] - 1;
        const int b = deal.card_b_pos[k] - 1;
        if (a < 0 || a > 5 || b < 0 || b > 5) continue;
        if (is_level_6()) {
            make_text_card(a, clue_text(cat, s, deal.clue_pick_2[k]));
        } else {
            Label& title = *c_.capsule_title[at(a)];
            title.set_caption(level == 2 ? subject_name(cat, s) : "");
            title.set_alignment(Alignment::center);
            title.set_font_bold(true);
            title.set_font_size(12);
            if (level != 2) title.set_back_color(black);
            Image& picture = *c_.Image1[at(a)];
            picture.set_picture(subject_picture(s));
            picture.show();
            set_card_kind(title, CardKind::picture);
        }
        make_text_card(b, clue_text(cat, s, deal.clue_pick[k]));
        if (level == 1) {
            Label& title = *c_.capsule_title[at(b)];
            title.set_caption(subject_name(cat, s));
            title.set_alignment(Alignment::center);
            title.set_font_size(12);
        }
    }
}

int Solarez::framed_count() const {
    int framed = 0;
    for (const Shape* frame : c_.Shape1)
        if (frame->border_style() == BorderStyle::solid && frame->border_width() != 2) ++framed;
    return framed;
}

// A click on card i, through its title or its picture.
void Solarez::card_click(int i, const Control& clicked) {
    // Hidden cards cannot be clicked in a real window, and a card without
    // the hand pointer does not react.
    if (clicked.mouse_pointer() != pointer_custom) return;
    const bool bonus_question = c_.zany_q->visible();
    if (!is_level_6() && !bonus_question) {
        // After a pick only cards of the other kind (and the picked card) react.
        const CardKind picked = card_kind(*c_.capsule_title[at(i)]);
        for (int p = 0; p < 6; ++p)
            if (card_kind(*c_.capsule_title[at(p)]) == picked) set_card_pointer(p, pointer_no_drop);
        set_card_pointer(i, pointer_custom);
    }
    if (bonus_question) {
        bonus_answer(i);
        return;
    }
    if (i > 5) return; // position 6 serves only the bonus question

    Shape& frame = *c_.Shape1[at(i)];
    frame.set_border_style(BorderStyle::solid);
    if (frame.border_width() != 2) {
        // A picked or judged card: the picked one is put back, a judged one
        // cannot be picked again.
        if (game_.picks_in_pair == 0) return;
        frame.set_border_width(2);
        frame.set_border_color(window_text);
        set_all_card_pointers(pointer_custom);
        game_.picks_in_pair -= 1;
        return;
    }
    if (is_level_6() && c_.correct_choice[at(kept_.name_choice)]->back_color() == green)
        confirm_name();
    if (framed_count() > 1) clear_judged_pair(true);

    frame.set_border_width(6);
    frame.set_border_color(blue);
    game_.picks_in_pair += 1;
    const int k = round_.deal.subject_index_at(i);
    kept_.pick_subject = round_.deal.round_subject[at(k)];
    const std::string key = subject_picture(kept_.pick_subject);
    if (game_.picks_in_pair == 2) {
        game_.picks_in_pair = 0;
        set_all_card_pointers(pointer_custom);
        if (key == kept_.first_pick_key)
            judge_pair(round_.first_pick_pos, i);
        else
            judge_pair(-1, i);
        return;
    }
    kept_.first_pick_key = key;
    kept_.first_pick_subject = kept_.pick_subject;
    round_.first_pick_pos = i;
}

// Judges the pair of the first pick and card i; f is -1 when their keys differ.
void Solarez::judge_pair(int f, int i) {
    const int s = kept_.pick_subject;
    if (f < 0) {
        score_wrong();
        c_.Shape1[at(round_.first_pick_pos)]->set_border_color(red);
        c_.Shape1[at(i)]->set_border_color(red);
        return;
    }
    if (is_level_6()) {
        show_name_buttons(f, i, s);
        return;
    }
    c_.instruction_label->hide();
    score_right();
    reveal_right_pair(f, i, s);
}

// Both cards of a right pair show the subject's name and picture.
void Solarez::reveal_right_pair(int f, int i, int subject) {
    const std::string name = subject_name(state().catalogue, subject);
    Label& first = *c_.capsule_title[at(f)];
    Label& second = *c_.capsule_title[at(i)];
    if (second.alignment() == Alignment::left) {
        first.show();
        first.set_caption(name);
        second.set_caption(name);
        second.set_alignment(Alignment::center);
        first.set_back_color(white);
        second.set_back_color(white);
        second.set_font_size(first.font().size);
    } else {
        second.show();
        second.set_caption(name);
        first.set_back_color(white);
        second.set_back_color(white);
        first.set_caption(name);
        first.set_alignment(Alignment::center);
        first.set_font_size(second.font().size);
    }
    for (int p : {f, i}) {
        Image& picture = *c_.Image1[at(p)];
        picture.set_picture(subject_picture(subject));
        picture.show();
        picture.bring_to_front();
    }
}

// Level 6: a found pair of clues waits for its name; nothing else reacts.
void Solarez::show_name_buttons(int f, int i, int subject) {
    const Catalogue& cat = state().catalogue;
    set_all_card_pointers(pointer_no_drop);
    c_.instruction_label->set_caption("Now click on correct choice.");
    c_.instruction_label->show();
    const Shape& frame = *c_.Shape1[at(i)];
    for (int j = 0; j < 3; ++j) {
        Label& name = *c_.correct_choice[at(j)];
        name.set_caption(subject_name(cat, round_.deal.round_subject[at(j + 1)]));
        name.show();
        name.move(frame.left() + 14, frame.bottom() - 100 + 30 * j);
        name.bring_to_front();
    }
    kept_.second_pick_pos = i;
    Image& second = *c_.Image1[at(i)];
    second.set_picture(subject_picture(subject));
    second.bring_to_front();
    c_.capsule_title[at(i)]->set_alignment(Alignment::center);
    Image& first = *c_.Image1[at(f)];
    first.set_picture(subject_picture(subject));
    first.bring_to_front();
}

// Level 6: a name button. A wrong name keeps the buttons (and the locked
// cards) until the right one is chosen.
void Solarez::name_click(int j) {
    Label& button = *c_.correct_choice[at(j)];
    if (button.mouse_pointer() != pointer_custom) return;
    // The green button is the name just chosen, waiting for its confirmation.
    if (button.back_color() == green) return;
    const Catalogue& cat = state().catalogue;
    c_.instruction_label->hide();
    const std::string chosen = subject_name(cat, round_.deal.round_subject[at(j + 1)]);
    const std::string name = subject_name(cat, kept_.pick_subject);
    if (chosen != name) {
        score_wrong();
        mark_wrong_name(c_, button);
        desktop().host().beep();
        return;
    }
    set_all_card_pointers(pointer_custom);
    score_right();
    c_.Image1[at(kept_.second_pick_pos)]->show();
    c_.Image1[at(round_.first_pick_pos)]->show();
    for (int p : {kept_.second_pick_pos, round_.first_pick_pos}) {
        Label& title = *c_.capsule_title[at(p)];
        title.set_caption(name);
        title.set_back_style(BackStyle::transparent);
        title.set_alignment(Alignment::center);
        title.set_font_bold(true);
        title.set_font_size(12);
    }
    for (Label* other : c_.correct_choice) {
        other->set_back_color(white);
        other->hide();
    }
    button.show();
    button.set_back_color(green);
    kept_.name_choice = j;
}

// Level 6: the right name has been on show; its pair leaves the board.
void Solarez::confirm_name() {
    for (Label* button : c_.correct_choice) {
        button->hide();
        button->set_back_color(name_button_face);
    }
    round_.names_chosen += 1;
    clear_judged_pair(true);
}

// Blue cards (a right pair) leave the board; red ones (a wrong pair) become
// free again. remove_blue is false where blue cards wait for their name.
void Solarez::clear_judged_pair(bool remove_blue) {
    for (int p = 0; p < 6; ++p) {
        Shape& frame = *c_.Shape1[at(p)];
        if (frame.border_color() == blue && remove_blue) {
            c_.Image1[at(p)]->hide();
            c_.capsule_title[at(p)]->hide();
            c_.capsule_title_background[at(p)]->hide();
            c_.card_border_shape[at(p)]->hide();
            frame.set_border_style(BorderStyle::none);
            frame.set_border_color(window_text);
            c_.capsule_title[at(p)]->set_caption("");
        } else if (frame.border_color() == red) {
            frame.set_border_width(2);
            frame.set_border_color(window_text);
        }
    }
}

// A judged pair stays on show for two seconds (twenty ticks of Timer1).
void Solarez::count_pair_display(bool remove_blue) {
    if (framed_count() < 2) return;
    if (++kept_.pair_shown_ticks < 20) return;
    kept_.pair_shown_ticks = 0;
    clear_judged_pair(remove_blue);
}

} // namespace cosmo
