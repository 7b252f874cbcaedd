// The review screen after each round: the six subjects in six boxes with
// their pictures, names and the clue that was dealt, each with an "Essay"
// button that opens the essay (the clue's sentence in bold) until "Go Back".
#include "solartz/solartz.h"

#include "content/card_text.h"
#include "content/essay.h"
#include "platform/desktop.h"
#include "platform/index.h"
#include "session/game_controls.h"
#include "session/session.h"

#include <algorithm>
#include <array>

namespace cosmo {

namespace {

constexpr std::array<int, 6> box_left {88, 88, 88, 440, 440, 440};
constexpr std::array<int, 6> box_top {40, 190, 340, 40, 190, 340};
constexpr int box_width = 250;
constexpr int box_height = 135;
constexpr int name_width = 104;

Font arial_bold(double size) {
    Font f;
    f.name = "Arial";
    f.bold = true;
    f.size = size;
    return f;
}

} // namespace

void Solartz::build_review() {
    const Catalogue& cat = state().catalogue;
    for (int b = 0; b < 6; ++b) {
        Shape& box = *c_.Shape1[at(b)];
        box.move(box_left[at(b)], box_top[at(b)], box_width, box_height);
        box.set_back_color(white);
        box.set_back_style(BackStyle::opaque);
        box.set_border_style(BorderStyle::none);
    }
    for (int k = 1; k <= 6; ++k) {
        const int b = k - 1;
        const int s = round_.deal.round_subject[at(k)];
        const int clue = round_.deal.clue_pick[at(k)];
        const Shape& box = *c_.Shape1[at(b)];

        CommandButton& essay = *c_.command_facts[at(b)];
        essay.move(box.left() + box_width - 66, box.top() + box_height - 26);
        essay.show();
        essay.bring_to_front();

        Label& name = *c_.capsule_title[at(b)];
        const std::string subject = subject_name(cat, s);
        name.set_caption(subject);
        // The name strip is only as wide as the picture: names that would
        // wrap there are set smaller.
        name.set_font(arial_bold(name_font_size(subject, 10, 8)));
        if (subject.size() > 13) name.set_font_size(8);
        name.set_alignment(Alignment::center);
        name.set_back_style(BackStyle::opaque);
        name.set_back_color(white);
        name.set_fore_color(black);
        name.move(box.left(), box.top(), name_width, 24);
        name.set_mouse_pointer(pointer_no_drop);
        name.show();
        name.bring_to_front();

        Image& picture = *c_.Image1[at(b)];
        picture.set_mouse_pointer(pointer_no_drop);
        picture.move(box.left() + 4, name.top() + 30, 100, 100);
        picture.set_stretch(true);
        picture.set_picture(subject_picture(s));
        picture.show();
        picture.bring_to_front();

        Label& clue_label = *c_.capsule_title[at(b + 6)];
        clue_label.set_caption(clue_text(cat, s, clue));
        clue_label.move(name.left() + name.width(), name.top(), box_width - name_width - 4, 123);
        clue_label.set_mouse_pointer(pointer_no_drop);
        clue_label.set_font(arial_bold(8));
        clue_label.set_alignment(Alignment::left);
        clue_label.set_back_style(BackStyle::opaque);
        clue_label.set_back_color(white);
        clue_label.set_fore_color(black);
        clue_label.show();
        clue_label.bring_to_front();

        kept_.review_paragraph[at(b)] = clue_paragraph(cat, s, clue);
        kept_.review_sentence[at(b)] = clue_sentence(cat, s, clue);
    }
    for (CommandButton* essay : c_.command_facts)
        essay->bring_to_front();
    c_.play_again_command->bring_to_front();
}

// The essay of round subject b + 1 over the review, scrolled to the clue's
// paragraph with its sentence in bold (level 7: from the top, nothing bold).
void Solartz::open_essay_view(int b) {
    if (b < 0 || b > 5) return;
    const Shape& first_box = *c_.Shape1[0];
    RichTextBox& view = *c_.fact_list_rich;
    Font f = view.font();
    f.underline = false;
    view.set_font(f);
    // The backdrop is a strip above the essay that holds "Go Back" and the
    // speaker; it stops short of the essay so that neither covers the
    // essay's first line or the focus ring drawn round it.
    TextBox& backdrop = *c_.fact_list_background;
    CommandButton& go_back = *c_.Command_off;
    const int strip_top = first_box.top() - 1;
    view.set_left(first_box.left() - 20);
    view.set_width(355);
    view.set_right_margin(view.width() - 20);
    go_back.set_left(view.left() + 140);
    go_back.set_top(strip_top + 3);
    view.set_top(go_back.bottom() + 1 + essay_ring_room);
    // Its bottom stays where the design has it, over the left boxes' buttons.
    view.set_height(first_box.top() + 30 + 3 * first_box.height() - view.top());
    backdrop.move(view.left() - 8, strip_top, 363, go_back.bottom() + 1 - strip_top);
    backdrop.show();
    backdrop.bring_to_front();
    go_back.bring_to_front();
    go_back.show();
    view.show();
    view.bring_to_front();
    go_back.bring_to_front();

    kept_.essay_subject = round_.deal.round_subject[at(b + 1)];
    const Essay essay = read_essay(kept_.essay_subject, desktop().language());
    const bool level_7 = state().current_level == 7;
    const int paragraph = level_7 ? 1 : kept_.review_paragraph[at(b)];
    ClueSpan span;
    if (!level_7) span = locate_clue_sentence(essay, paragraph, kept_.review_sentence[at(b)]);
    show_essay(view, joined_text(essay), {{span.start, span.length}});

    // The caret at the end of the clue's paragraph, so that it is in view.
    int caret = 0;
    if (paragraph >= 2 && paragraph <= essay.paragraph_count &&
        paragraph < static_cast<int>(essay.paragraphs.size())) {
        for (int p = 1; p <= paragraph; ++p)
            caret += static_cast<int>(essay.paragraphs[at(p)].size()) + (p > 1 ? 4 : 0);
    }
    view.set_sel_start(caret);
    show_essay_speaker(view);
}

void Solartz::close_essay_view() {
    hide_essay_speaker();
    c_.fact_list_rich->set_text("");
    c_.fact_list_rich->hide();
    c_.fact_list_background->hide();
    c_.Command_off->hide();
}

} // namespace cosmo
