// The board of window A: twelve cards, picked two by two, judged, and at
// level 7 named with the three name buttons. The cards carry their own
// state: the frame round each card shows whether it is idle, picked, right
// or wrong, and its mouse pointer whether it still reacts.
#include "solartz/solartz.h"

#include "content/card_text.h"
#include "matching/round_stages.h"
#include "platform/desktop.h"
#include "platform/index.h"
#include "session/praise_cue.h"
#include "session/session.h"

#include <array>

namespace cosmo {

namespace {

constexpr std::array<int, 4> frame_left {50, 230, 410, 590};
constexpr std::array<int, 3> frame_top {40, 190, 340};
constexpr int clue_card_height = 124;
// The card's border (4 pixels out, 7 wide) reaches 3 pixels into the card's
// panel; a clue starts a pixel inside it.
constexpr int clue_inset = 4;
constexpr int name_button_face = rgb(192, 255, 255);

Font name_font(const std::string& name) {
    Font f;
    f.name = "Arial";
    f.bold = true;
    // A name of more than 13 letters takes two lines of the card's strip at
    // 10 points, and at 8 its letters reach the card's border, which runs 3
    // pixels under each end of the strip: it is set at 7.5.
    f.size = name.size() > 13 ? 7.5 : name_font_size(name, 10, 8);
    return f;
}

} // namespace

// The twelve card places in four columns and three rows, every card shown
// empty and clickable.
void Solartz::lay_out_board() {
    for (int i = 0; i < 12; ++i) {
        const int left = frame_left[at(i % 4)];
        const int top = frame_top[at(i / 4)];
        Shape& frame = *c_.Shape1[at(i)];
        frame.move(left, top, 140, 141);
        frame.set_border_style(BorderStyle::solid);
        frame.set_border_width(2);
        frame.set_border_color(window_text);
        Label& title = *c_.capsule_title[at(i)];
        set_card_kind(title, CardKind::text);
        title.move(left + 8, top + 8, 123, 22);
        title.set_caption("");
        title.set_back_style(BackStyle::opaque);
        title.set_back_color(white);
        title.set_fore_color(black);
        title.show();
        set_card_pointer(i, pointer_custom);
        Shape& edge = *c_.card_border_shape[at(i)];
        edge.move(left + 4, top + 4, 131, 132);
        edge.show();
        Label& panel = *c_.capsule_title_background[at(i)];
        panel.set_caption("");
        panel.move(title.left(), title.top(), 123, 124);
        panel.set_back_style(BackStyle::opaque);
        panel.set_back_color(black);
        panel.show();
        panel.send_to_back();
        Image& picture = *c_.Image1[at(i)];
        // Square, centred, and clear of the frame's bottom edge.
        picture.move(left + 20, top + 30, 99, 99);
        picture.set_stretch(true);
        picture.hide();
    }
}

// A clue fills the card inside its border, on a white background.
void Solartz::make_clue_card(int p, const std::string& text) {
    Label& title = *c_.capsule_title[at(p)];
    title.bring_to_front();
    title.set_height(clue_card_height);
    c_.capsule_title_background[at(p)]->set_back_color(white);
    title.set_caption(text);
    title.set_alignment(Alignment::left);
    Font f;
    f.name = "Times New Roman";
    f.size = 10;
    title.set_font(f);
    // Inside the card's 7-pixel border with a pixel to spare, so that no
    // letter touches the border.
    const Label& panel = *c_.capsule_title_background[at(p)];
    title.move(panel.left() + clue_inset, panel.top() + clue_inset, panel.width() - 2 * clue_inset,
               panel.height() - 2 * clue_inset);
}

// A title strip with the subject's name, centred, on a black background.
void Solartz::make_name_title(int p, const std::string& name, const Font& f) {
    Label& title = *c_.capsule_title[at(p)];
    Label& panel = *c_.capsule_title_background[at(p)];
    title.set_caption(name);
    title.set_alignment(Alignment::center);
    title.set_font(f);
    title.move(panel.left(), panel.top(), 123, 22);
    title.set_back_color(white);
    title.show();
    panel.set_back_color(black);
}

// The two cards of round subject k: a picture (level 4 with its name) or a
// clue (level 7) on card A, a clue on card B.
void Solartz::fill_cards(int k) {
    const Catalogue& cat = state().catalogue;
    const SixDeal& deal = round_.deal;
    const int s = deal.round_subject[at(k)];
    const int a = deal.card_a_pos[at(k)] - 1;
    const int b = deal.card_b_pos[at(k)] - 1;
    if (a < 0 || a > 11 || b < 0 || b > 11) return;
    if (is_level_7()) {
        make_clue_card(a, clue_text(cat, s, deal.clue_pick_2[at(k)]));
    } else {
        Label& title = *c_.capsule_title[at(a)];
        const std::string name = subject_name(cat, s);
        title.set_caption(name);
        title.set_alignment(Alignment::center);
        title.set_font(name_font(name));
        if (game_type() == GameType::clue_to_picture) {
            title.set_caption("");
            title.set_back_color(black);
        }
        Image& picture = *c_.Image1[at(a)];
        picture.show();
        set_card_kind(title, CardKind::picture);
        picture.set_picture(subject_picture(s));
    }
    make_clue_card(b, clue_text(cat, s, deal.clue_pick[at(k)]));
}

int Solartz::framed_count() const {
    int framed = 0;
    for (const Shape* frame : c_.Shape1)
        if (frame->border_style() == BorderStyle::solid && frame->border_width() != 2) ++framed;
    return framed;
}

// After a pick only cards of the other kind (and the picked card) react.
void Solartz::guide_pointers(int i) {
    const CardKind picked = card_kind(*c_.capsule_title[at(i)]);
    for (int p = 0; p < 12; ++p)
        if (card_kind(*c_.capsule_title[at(p)]) == picked) set_card_pointer(p, pointer_no_drop);
    set_card_pointer(i, pointer_custom);
}

// A click on card i, through its title or its picture.
void Solartz::card_click(int i, const Control& clicked) {
    // Hidden cards cannot be clicked in a real window, and a card without
    // the hand pointer does not react.
    if (clicked.mouse_pointer() != pointer_custom) return;
    const bool bonus_question = c_.zany_q->visible();
    if (!is_level_7() && !bonus_question) guide_pointers(i);
    if (bonus_question) {
        bonus_answer(i);
        return;
    }

    Shape& frame = *c_.Shape1[at(i)];
    if (frame.border_width() != 2) {
        // A picked card is put back; a judged one cannot be picked again.
        if (game_.picks_in_pair == 0) return;
        set_all_card_pointers(pointer_custom);
        frame.set_border_style(BorderStyle::solid);
        frame.set_border_width(2);
        frame.set_border_color(window_text);
        game_.picks_in_pair -= 1;
        return;
    }
    if (is_level_7()) {
        if (name_waiting()) clear_after_name();
        if (round_.pairs_found > round_.names_chosen) return;
    }
    if (round_.pairs_found > 6) {
        desktop().host().beep();
        return;
    }
    if (framed_count() > 1) clear_judged_cards(true, true);

    frame.set_border_style(BorderStyle::solid);
    frame.set_border_width(6);
    frame.set_border_color(blue);
    game_.picks_in_pair += 1;
    kept_.pick_subject = round_.deal.round_subject[at(round_.deal.subject_index_at(i))];
    const std::string key = subject_picture(kept_.pick_subject);
    if (game_.picks_in_pair == 1) {
        kept_.first_pick_key = key;
        kept_.first_pick_subject = kept_.pick_subject;
        round_.first_pick_pos = i;
        return;
    }
    game_.picks_in_pair = 0;
    if (!is_level_7()) set_all_card_pointers(pointer_custom);
    if (key == kept_.first_pick_key)
        judge_pair(i);
    else {
        score_wrong();
        c_.Shape1[at(i)]->set_border_color(red);
        c_.Shape1[at(round_.first_pick_pos)]->set_border_color(red);
    }
}

void Solartz::judge_pair(int i) {
    if (is_level_7()) {
        if (sound_on()) play_drawn_praise_cue(desktop());
        show_name_buttons(i, kept_.pick_subject);
        return;
    }
    score_right();
    c_.instruction_label->hide();
    reveal_right_pair(i, kept_.pick_subject);
}

// Levels 4 and 5: both cards of a right pair show the picture and the name.
void Solartz::reveal_right_pair(int i, int subject) {
    const int f = round_.first_pick_pos;
    const std::string name = subject_name(state().catalogue, subject);
    Label& first = *c_.capsule_title[at(f)];
    Label& second = *c_.capsule_title[at(i)];
    if (second.alignment() == Alignment::left) {
        make_name_title(f, name, first.font());
        make_name_title(i, name, first.font());
    } else {
        make_name_title(i, name, second.font());
        make_name_title(f, name, second.font());
    }
    for (int p : {f, i}) {
        Image& picture = *c_.Image1[at(p)];
        picture.set_picture(subject_picture(subject));
        picture.show();
        picture.bring_to_front();
    }
}

// Level 7: a found pair of clues waits for its name; nothing else reacts.
void Solartz::show_name_buttons(int i, int subject) {
    const Catalogue& cat = state().catalogue;
    c_.instruction_label->hide();
    set_all_card_pointers(pointer_no_drop);
    c_.instruction_label->set_caption("Now click on correct choice.");
    c_.instruction_label->show();
    const int k = round_.deal.subject_index_at(i);
    kept_.choice_group = k >= 4 ? 2 : 1;
    const int first_k = kept_.choice_group == 2 ? 4 : 1;
    const Shape& frame = *c_.Shape1[at(i)];
    for (int j = 0; j < 3; ++j) {
        Label& name = *c_.correct_choice[at(j)];
        name.set_caption(subject_name(cat, round_.deal.round_subject[at(first_k + j)]));
        name.move(frame.left() + 14, frame.bottom() - 100 + 30 * j);
        name.show();
        name.bring_to_front();
    }
    kept_.second_pick_pos = i;
    c_.Image1[at(i)]->set_picture(subject_picture(subject));
    c_.Image1[at(round_.first_pick_pos)]->copy_picture_from(*c_.Image1[at(i)]);
    c_.capsule_title[at(i)]->set_alignment(Alignment::center);
    // The buttons fill the card's lower part, where a long clue runs on: the
    // clue under them gives way until the name is chosen (the pair's other
    // clue stays in view), so that no half-covered sentence shows.
    c_.capsule_title[at(i)]->hide();
}

// Level 7: a name button. A wrong name keeps the buttons and the locked
// cards until the right name is chosen, so that the found pair cannot leave
// the board without its name.
void Solartz::name_click(int j) {
    Label& button = *c_.correct_choice[at(j)];
    if (button.mouse_pointer() != pointer_custom) return;
    if (button.back_color() == green) return; // chosen, waiting to be cleared
    const Catalogue& cat = state().catalogue;
    c_.instruction_label->hide();
    const int first_k = kept_.choice_group == 2 ? 4 : 1;
    const std::string chosen = subject_name(cat, round_.deal.round_subject[at(first_k + j)]);
    const std::string name = subject_name(cat, kept_.pick_subject);
    if (chosen != name) {
        score_wrong();
        mark_wrong_name(c_, button);
        return;
    }
    set_all_card_pointers(pointer_custom);
    score_right();
    for (int p : {kept_.second_pick_pos, round_.first_pick_pos}) {
        c_.Image1[at(p)]->show();
        c_.Image1[at(p)]->bring_to_front();
        make_name_title(p, name, name_font(name));
    }
    for (Label* other : c_.correct_choice) {
        other->set_back_color(white);
        other->hide();
    }
    button.set_back_color(green);
    kept_.name_choice = j;
}

// The chosen name's button stays green (hidden) until its pair is cleared.
bool Solartz::name_waiting() const {
    return c_.correct_choice[at(kept_.name_choice)]->back_color() == green;
}

void Solartz::clear_after_name() {
    for (Label* button : c_.correct_choice) {
        button->hide();
        button->set_back_color(name_button_face);
    }
    round_.names_chosen += 1;
    clear_judged_cards(true, false);
}

// Blue cards (a right pair) leave the board; red ones (a wrong pair) become
// free again. remove_blue is false where blue cards wait for their name.
void Solartz::clear_judged_cards(bool remove_blue, bool empty_captions) {
    for (int p = 0; p < 12; ++p) {
        Shape& frame = *c_.Shape1[at(p)];
        if (frame.border_style() != BorderStyle::solid || frame.border_width() == 2) continue;
        if (frame.border_color() == blue && remove_blue) {
            hide_card(p);
            frame.set_border_style(BorderStyle::none);
            frame.set_border_color(window_text);
            if (empty_captions) c_.capsule_title[at(p)]->set_caption("");
        } else if (frame.border_color() == red) {
            frame.set_border_width(2);
            frame.set_border_color(window_text);
        }
    }
}

// A judged pair stays on show for two seconds (twenty ticks of Timer1); the
// counter is not reset otherwise, so a later pair may show for less.
void Solartz::clear_judged_pairs() {
    if (framed_count() < 2) return;
    if (++kept_.pair_shown_ticks < 20) return;
    kept_.pair_shown_ticks = 0;
    clear_judged_cards(!is_level_7(), false);
}

} // namespace cosmo
