// The board of window A: twelve cards, picked two by two, judged, and at
// level 7 named with the three name buttons. The round's card board decides;
// this file lays the cards out and paints what the board's outcomes show.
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

Font name_font(const std::string& name) {
    Font f;
    f.name = "Arial";
    f.bold = true;
    // A name of more than 13 letters takes two lines of the card's strip at
    // 10 points, and at 8 its letters reach the card's border, which runs 3
    // pixels under each end of the strip: it is set at 7.5.
    // A short name that prints wider than the English ones is set so too,
    // and a long name wider than every English one smaller in proportion: the
    // strip holds one line.
    const int width = name_print_width(name);
    if (name.size() > 13 || width > widest_short_name) {
        const double scaled = width > widest_long_name ? 7.5 * widest_long_name / width : 7.5;
        f.size = static_cast<int>(scaled * 2) / 2.0;
    } else {
        f.size = name_font_size(name, 10, 8);
    }
    return f;
}

} // namespace

// The twelve card places in four columns and three rows, every card shown
// empty and clickable.
void Solartz::lay_out_board() {
    for (int i = 0; i < static_cast<int>(c_.Shape1.size()); ++i) {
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
    CardBoard& board = round_.board;
    const int s = deal.round_subject[at(k)];
    const int a = deal.card_a_pos[at(k)] - 1;
    const int b = deal.card_b_pos[at(k)] - 1;
    if (a < 0 || a >= board.size() || b < 0 || b >= board.size()) return;
    board.deal(a, naming_level() ? CardKind::text : CardKind::picture, s);
    board.deal(b, CardKind::text, s);
    if (naming_level()) {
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

// Levels 4 and 5: both cards of a right pair show the picture and the name.
// The picture's card gives its name font to both.
void Solartz::reveal_right_pair(int f, int i, int subject) {
    const std::string name = subject_name(state().catalogue, subject);
    Label& first = *c_.capsule_title[at(f)];
    Label& second = *c_.capsule_title[at(i)];
    if (round_.board.at(i).kind == CardKind::text) {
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
void Solartz::ask_for_name(int f, int i, int subject) {
    if (sound_on()) play_drawn_praise_cue(desktop());
    const Catalogue& cat = state().catalogue;
    c_.instruction_label->hide();
    c_.instruction_label->set_caption(tx("Solartz", "Now click on correct choice."));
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
    c_.Image1[at(i)]->set_picture(subject_picture(subject));
    c_.Image1[at(f)]->copy_picture_from(*c_.Image1[at(i)]);
    c_.capsule_title[at(i)]->set_alignment(Alignment::center);
    // The buttons fill the card's lower part, where a long clue runs on: the
    // clue under them gives way until the name is chosen (the pair's other
    // clue stays in view), so that no half-covered sentence shows.
    c_.capsule_title[at(i)]->hide();
}

int Solartz::name_button_subject(int j) const {
    const int first_k = kept_.choice_group == 2 ? 4 : 1;
    return round_.deal.round_subject[at(first_k + j)];
}

// Level 7: the right name shows on both cards with their pictures; the
// buttons go.
void Solartz::show_named_pair(int, const std::string& name) {
    const CardBoard& board = round_.board;
    for (int p : {board.second_pick(), board.first_pick()}) {
        c_.Image1[at(p)]->show();
        c_.Image1[at(p)]->bring_to_front();
        make_name_title(p, name, name_font(name));
    }
    for (Label* other : c_.correct_choice) {
        other->set_back_color(white);
        other->hide();
    }
}

} // namespace cosmo
