// The board of window B: six cards, picked two by two, judged, and at level 6
// named with the three name buttons. The round's card board decides; this
// file lays the cards out and paints what the board's outcomes show.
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

} // namespace

// Places the six cards in their design positions, every frame shown.
void Solarez::set_up_board() {
    const int cards = static_cast<int>(c_.Shape1.size());
    for (int p = 0; p < cards; ++p) {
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
    for (int p = cards; p < rules().card_places; ++p)
        set_card_pointer(p, pointer_custom);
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
    CardBoard& board = round_.board;
    for (unsigned k = 1; k <= 3; ++k) {
        const int s = deal.round_subject[k];
        const int a = deal.card_a_pos[k] - 1;
        const int b = deal.card_b_pos[k] - 1;
        if (a < 0 || a >= board.size() || b < 0 || b >= board.size()) continue;
        board.deal(b, CardKind::text, s);
        if (naming_level()) {
            board.deal(a, CardKind::text, s);
            make_text_card(a, clue_text(cat, s, deal.clue_pick_2[k]));
        } else {
            board.deal(a, CardKind::picture, s);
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

// Both cards of a right pair show the subject's name and picture. The
// picture's card keeps its look and the text card takes it on.
void Solarez::reveal_right_pair(int f, int i, int subject) {
    const std::string name = subject_name(state().catalogue, subject);
    Label& first = *c_.capsule_title[at(f)];
    Label& second = *c_.capsule_title[at(i)];
    if (round_.board.at(i).kind == CardKind::text) {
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
void Solarez::ask_for_name(int f, int i, int subject) {
    const Catalogue& cat = state().catalogue;
    c_.instruction_label->set_caption(tx("Solarez", "Now click on correct choice."));
    c_.instruction_label->show();
    const Shape& frame = *c_.Shape1[at(i)];
    for (int j = 0; j < 3; ++j) {
        Label& name = *c_.correct_choice[at(j)];
        name.set_caption(subject_name(cat, round_.deal.round_subject[at(j + 1)]));
        name.show();
        name.move(frame.left() + 14, frame.bottom() - 100 + 30 * j);
        name.bring_to_front();
    }
    Image& second = *c_.Image1[at(i)];
    second.set_picture(subject_picture(subject));
    second.bring_to_front();
    c_.capsule_title[at(i)]->set_alignment(Alignment::center);
    Image& first = *c_.Image1[at(f)];
    first.set_picture(subject_picture(subject));
    first.bring_to_front();
}

int Solarez::name_button_subject(int j) const {
    return round_.deal.round_subject[at(j + 1)];
}

// Level 6: the right name shows on both cards with their pictures; its
// button stays alone on show.
void Solarez::show_named_pair(int j, const std::string& name) {
    const CardBoard& board = round_.board;
    c_.Image1[at(board.second_pick())]->show();
    c_.Image1[at(board.first_pick())]->show();
    for (int p : {board.second_pick(), board.first_pick()}) {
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
    c_.correct_choice[at(j)]->show();
}

} // namespace cosmo
