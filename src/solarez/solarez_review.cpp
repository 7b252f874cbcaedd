// The review screen after each round: the three subjects with their clues,
// and their essays (levels 1-3 in three columns with the clue sentence in
// bold; level 6 in three rows with an "Essay" button that opens the essay
// view over the screen until "Go Back").
#include "content/card_text.h"
#include "platform/desktop.h"
#include "solarez/solarez.h"

#include "content/essay.h"
#include "platform/index.h"
#include "session/game_controls.h"
#include "session/session.h"

#include <cmath>

namespace cosmo {

namespace {

// The review's layout is given in fractions of twips-like units; the
// controls hold whole pixels.
int px(double value) {
    return static_cast<int>(std::lround(value));
}

// The panels end just above the bottom edge of the window's client area
// (517 pixels under the menu bar), so that their frames show whole.
constexpr int review_panel_height = 464;

} // namespace

void Solarez::build_review() {
    if (naming_level())
        build_review_rows();
    else
        build_review_columns();
}

// Levels 1-3: one column per subject with its name, picture, clue and essay.
void Solarez::build_review_columns() {
    const Catalogue& cat = state().catalogue;
    auto& title = c_.capsule_title;
    for (int p = 0; p < static_cast<int>(c_.Shape1.size()); ++p) {
        c_.Shape1[at(p)]->move(40, c_.Shape1[at(p)]->top(), 143, 165);
        title[at(p)]->set_width(140);
        title[at(p)]->set_back_style(BackStyle::transparent);
    }
    c_.Shape1[0]->set_back_color(yellow);
    c_.Shape1[1]->set_back_color(green);
    c_.Shape1[2]->set_back_color(yellow);
    title[4]->set_top(title[3]->top());
    title[5]->set_top(title[3]->top());

    for (int k = 1; k <= 3; ++k) {
        const int c = k - 1;
        const int s = round_.deal.round_subject[at(k)];
        const int clue = round_.deal.clue_pick[at(k)];
        Label& name = *title[at(c)];
        Label& clue_label = *title[at(k + 2)];
        Shape& panel = *c_.Shape1[at(c)];
        clue_label.set_mouse_pointer(pointer_no_drop);
        name.set_mouse_pointer(pointer_no_drop);
        clue_label.set_height(192);
        clue_label.set_width(title[3]->width());

        panel.set_top(50);
        panel.set_back_style(BackStyle::opaque);
        panel.set_left(px(3920 * 0.066 * c));
        name.set_width(panel.width() - px(350 * 0.066));
        panel.set_width(px(1.8 * panel.width()));
        panel.set_height(review_panel_height);

        // The essay, its clue sentence bold, scrolled towards the clue's paragraph.
        const Essay essay = read_essay(s, desktop().language());
        const ClueSpan span =
            locate_clue_sentence(essay, clue_paragraph(cat, s, clue), clue_sentence(cat, s, clue));
        RichTextBox& box = *c_.fact_list_rich[at(c)];
        show_essay(box, joined_text(essay), {{span.start, span.length}});
        box.show();
        box.set_back_color(panel.back_color());
        box.set_width(panel.width() - 8);
        box.set_right_margin(box.width() - 20);
        box.set_left(panel.left() + 8);
        box.set_top(clue_label.top() - 80);
        box.set_height(280);
        box.set_sel_start(span.paragraph_start > 0 ? span.paragraph_start + 100 : 0);

        const std::string subject = subject_name(cat, s);
        name.set_caption(subject);
        name.move(panel.left(), panel.top());
        name.set_alignment(Alignment::center);
        name.show();
        name.bring_to_front();
        name.set_font_bold(true);
        name.set_font_size(name_font_size(subject, 9, 8));

        clue_label.set_caption("  " + clue_text(cat, s, clue));
        Font f = clue_label.font();
        f.name = "Arial";
        f.bold = true;
        f.size = 10;
        clue_label.set_font(f);
        clue_label.set_alignment(Alignment::left);
        clue_label.set_top(name.top());
        clue_label.set_left(name.left() + name.width() - 8);

        panel.set_border_style(BorderStyle::solid);
        panel.set_border_width(2);
        panel.set_border_color(window_text);
        CommandButton& essay_button = *c_.command_facts[at(c)];
        essay_button.move(panel.right() - essay_button.width() - 4,
                          panel.bottom() - px(400 * 0.066));

        Image& picture = *c_.Image1[at(c)];
        picture.move(panel.left() + 2, name.top() + 28, 100, 100);
        picture.set_picture(subject_picture(s));
        picture.show();
        picture.bring_to_front();
        picture.set_mouse_pointer(pointer_no_drop);
    }
    for (int p = 3; p <= 5; ++p) {
        title[at(p)]->bring_to_front();
        title[at(p)]->show();
    }
}

// Level 6: one row per subject: picture and name, the two clues that made
// the pair, and the picture and name again.
void Solarez::build_review_rows() {
    const Catalogue& cat = state().catalogue;
    auto& title = c_.capsule_title;
    for (int p = 0; p < static_cast<int>(c_.Shape1.size()); ++p) {
        Shape& frame = *c_.Shape1[at(p)];
        frame.move(px(600 * 0.0666), frame.top(), px(5000 * 0.0666), px(2200 * 0.0666));
        title[at(p)]->set_width(px(2400 * 0.0666));
        set_card_pointer(p, pointer_no_drop);
    }
    const int gap = px(200 * 0.066);
    auto set_bold_size = [](Label& label, double size) {
        Font f = label.font();
        f.bold = true;
        f.size = size;
        label.set_font(f);
    };
    for (int k = 1; k <= 3; ++k) {
        const int r = k - 1;
        const int s = round_.deal.round_subject[at(k)];
        const std::string subject = subject_name(cat, s);
        Shape& panel = *c_.Shape1[at(r)];
        panel.set_top(px(500 * 0.0666 + 2250 * 0.0666 * r));
        c_.command_facts[at(r)]->show();

        Image& first_picture = *c_.Image1[at(r)];
        Image& second_picture = *c_.Image1[at(k + 2)];
        for (Image* picture : {&first_picture, &second_picture}) {
            picture->set_width(100);
            picture->set_height(100);
            picture->set_picture(subject_picture(s));
            picture->set_mouse_pointer(pointer_no_drop);
        }
        first_picture.move(panel.left() + 30, panel.top() + 30);
        first_picture.show();
        first_picture.bring_to_front();
        second_picture.set_top(first_picture.top());
        second_picture.show();

        Label& name = *title[at(r)];
        name.set_caption(subject);
        name.move(panel.left(), panel.top() + 10);
        name.set_alignment(Alignment::center);
        name.show();
        set_bold_size(name, name_font_size(subject, 10, 8));

        // The two clues side by side. The second clue's label is given the
        // first one's width and a clear back, whatever the bonus question
        // left on it.
        Label& clue_1 = *title[at(k + 2)];
        Label& clue_2 = *title[at(k + 5)];
        const int clue_width = clue_1.width();
        for (Label* clue : {&clue_1, &clue_2}) {
            clue->set_height(130);
            clue->set_width(clue_width);
            clue->set_alignment(Alignment::left);
            clue->set_back_style(BackStyle::transparent);
            clue->set_fore_color(black);
            clue->set_mouse_pointer(pointer_no_drop);
            set_bold_size(*clue, 10);
            clue->set_top(panel.top() + 10);
            clue->show();
        }
        clue_1.set_caption(clue_text(cat, s, round_.deal.clue_pick[at(k)]));
        clue_1.set_left(name.left() + name.width() + gap);
        panel.set_border_style(BorderStyle::solid);
        panel.set_border_width(2);
        panel.set_border_color(window_text);
        clue_2.set_caption(clue_text(cat, s, round_.deal.clue_pick_2[at(k)]));
        clue_2.set_left(clue_1.left() + name.width() + gap);
        second_picture.set_left(clue_2.left() + clue_1.width() + gap);

        Label& name_again = *title[at(k + 8)];
        name_again.set_caption(subject);
        name_again.move(second_picture.left() - 20, name.top());
        name_again.set_alignment(Alignment::center);
        name_again.set_back_style(BackStyle::transparent);
        name_again.set_mouse_pointer(pointer_no_drop);
        name_again.show();
        set_bold_size(name_again, name_font_size(subject, 10, 8));

        panel.set_width(2 * panel.width() + px(400 * 0.066));
        CommandButton& essay_button = *c_.command_facts[at(r)];
        essay_button.move(panel.right() - 66, panel.bottom() - px(400 * 0.066));
    }
}

// Level 6: the whole essay of subject j + 1 over the review, without bold.
void Solarez::open_essay_view(int j) {
    const Shape& frame = *c_.Shape1[0];
    RichTextBox& box = *c_.fact_list_rich[0];
    box.set_width(355);
    box.set_right_margin(box.width() - 20);
    box.set_left(frame.left() - 20);
    // The backdrop is a strip above the essay that holds "Go Back" and the
    // speaker; it stops short of the essay so that neither covers the
    // essay's first line or the focus ring drawn round it.
    TextBox& backdrop = *c_.fact_list_background;
    CommandButton& go_back = *c_.Command_off;
    const int strip_top = frame.top() - 1;
    go_back.set_left(box.left() + px(0.35 * box.width()));
    go_back.set_top(strip_top + 3);
    box.set_top(go_back.bottom() + 1 + essay_ring_room);
    // Its bottom stays where the design has it.
    box.set_height(frame.top() + 30 + 3 * frame.height() - 25 - box.top() - essay_ring_room);
    backdrop.move(box.left() - 8, strip_top, 355 + 8, go_back.bottom() + 1 - strip_top);
    backdrop.show();
    box.bring_to_front();
    go_back.bring_to_front();
    box.show();
    go_back.show();

    const Essay essay = read_essay(round_.deal.round_subject[at(j + 1)], desktop().language());
    std::string text;
    for (int p = 1; p <= essay.paragraph_count && p < static_cast<int>(essay.paragraphs.size());
         ++p)
        text += "\r\n\r\n" + essay.paragraphs[at(p)];
    box.set_text(text);
    show_essay_speaker(box);
}

void Solarez::close_essay_view() {
    hide_essay_speaker();
    c_.fact_list_rich[0]->hide();
    c_.fact_list_background->hide();
    c_.Command_off->hide();
}

} // namespace cosmo
