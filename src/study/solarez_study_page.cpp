// The page itself: the essay with the clue sentences in bold, the subject's
// name and picture on the panel, and the buttons under them.
#include "study/solarez_study.h"

#include "content/card_text.h"
#include "content/essay.h"
#include "platform/desktop.h"
#include "session/session.h"
#include "study/study_pages.h"

namespace cosmo {

namespace {

constexpr int picture_top = study_panel_top + 28;
constexpr int picture_left = study_panel_left + study_panel_width / 2 - study_picture_size / 2;

} // namespace

// The essay box shows only for a subject that has clues; a missing essay
// shows its notice with nothing in bold.
void SolarezStudy::show_essay_of_page() {
    const Catalogue& cat = state().catalogue;
    const int s = page_.subject;
    RichTextBox& box = *c_.fact_list_rich;
    const bool has_clues = s >= 1 && s < static_cast<int>(cat.subject_item_count.size()) &&
                           cat.subject_item_count[static_cast<std::size_t>(s)] > 0;
    if (has_clues) {
        const Essay essay = read_essay(s, desktop().language());
        show_essay(box, joined_text(essay), study_bold_spans(cat, s, essay));
        box.show();
        speaker_.set_text(box.text());
        speaker_.show(state().speech_on);
    }
    // From the essay's start, nothing selected.
    box.set_sel_start(0);
    box.set_back_color(c_.Shape1->back_color());
    // From 8 pixels in to the inside of the panel's 2-pixel border, so that
    // the scroll bar stays on the panel.
    box.set_width(study_panel_width - 8 - 2);
    box.set_right_margin(box.width() - 20);
    box.set_left(study_panel_left + 8);
    box.set_height(study_essay_height);
}

void SolarezStudy::show_name_and_picture() {
    const int s = page_.subject;
    const std::string name = subject_name(state().catalogue, s);
    Label& title = *c_.capsule_title;
    title.set_caption(name);
    title.set_alignment(Alignment::center);
    title.set_font_bold(true);
    title.set_font_size(name_font_size(name, 9, 8));

    // A missing picture file shows the renderer's empty-picture sign.
    Image& picture = *c_.Image1;
    picture.set_picture(s > 0 ? subject_picture(s) : std::string {});
    picture.move(picture_left, picture_top, study_picture_size, study_picture_size);
    title.set_top(study_panel_top);
    title.set_left(picture.left() - 10);
    c_.fact_list_rich->set_top(picture.bottom() + 10);

    title.bring_to_front();
    picture.bring_to_front();
    title.show();
    picture.show();
}

// "Show Next Essay" alone in the middle; on the last page "Go Through
// Review Again" beside "Play First Game Level".
void SolarezStudy::place_buttons() {
    c_.CONTINUE_COMMAND->hide();
    c_.CONTINUE_COMMAND->set_caption("");
    CommandButton& again = *c_.play_again_command;
    CommandButton& first = *c_.play_first_level_command;
    const int middle = study_panel_left + study_panel_width / 2;
    again.set_caption(tx("SolarezStudy", "Show Next Essay"));
    again.set_left(middle - again.width() / 2);
    if (page_.number == page_.count) {
        again.set_caption(tx("SolarezStudy", "Go Through Review Again"));
        offers_review_again_ = true;
        again.set_left(middle - again.width() - 10);
        first.set_left(middle + 10);
        first.show();
    }
    again.show();
}

} // namespace cosmo
