#include "study/solarez_study.h"

#include "levels/game_tables.h"
#include "platform/desktop.h"
#include "session/navigation.h"
#include "session/session.h"
#include "study/study_pages.h"

#include <algorithm>

namespace cosmo {

SolarezStudy::SolarezStudy(Session& session)
    : AppForm(session, "solarez_study"), menus_ {session, *this, MenuStyle::solarez} {}

void SolarezStudy::build() {
    set_design_size(study_width_twips, study_height_twips);
    set_caption("Cosmolark");
    set_picture("galaxy4.bmp");
    // Nothing of the study level outlives a level or subject change but the
    // page counter, which the menus reset themselves.
    menus_.build([] {});
    c_ = build_study_controls(*this);
    // At the panel's top right corner, beside the essay and clear of the name.
    speaker_.build(*this, "read_aloud_command", study_panel_left + study_panel_width - 118,
                   study_panel_top + 8, 110, 26);
    menus_.on_speech_switched = [this] { speaker_.refresh(state().speech_on); };
    c_.play_again_command->on_click = [this] { play_again_click(); };
    c_.play_first_level_command->on_click = [this] { play_first_level_click(); };
}

// The load step: builds the whole page from the page counter and the subject
// area, then shows the window.
void SolarezStudy::on_load() {
    ProgramState& s = state();
    // A damaged player record may name an area that does not exist.
    if (s.current_subject < 0 || s.current_subject > 5) s.current_subject = 0;

    s.leaving_by_program = false;
    s.subject_area_title = tx("SubjectArea", subject_area_title(s.current_subject).c_str());
    menus_.set_check_marks();
    set_caption(study_window_caption(desktop(), s.subject_area_title));

    page_ = Page {};
    page_.count = study_page_count(s.current_subject);
    c_.fact_list_rich->hide();
    for (CommandButton* b :
         {c_.play_again_command, c_.play_first_level_command, c_.CONTINUE_COMMAND})
        b->set_mouse_pointer(pointer_custom);
    c_.play_again_command->hide();
    c_.play_again_command->set_caption("");
    offers_review_again_ = false;
    c_.play_first_level_command->hide();

    centre_on_screen(200);

    // The counter is shared with the games: one left beyond the last page
    // (or never reset) starts the area over at page 1.
    s.new_game = false;
    s.round_number = study_page_in_range(s.round_number + 1, page_.count);
    page_.number = s.round_number;
    c_.Problem_number_label->set_caption(study_page_caption(desktop(), page_.number, page_.count));
    c_.Problem_number_label->show();

    page_.subject = study_subject_for_page(s.catalogue, s.current_subject, page_.number);
    show_essay_of_page();
    show_name_and_picture();
    place_buttons();
    show();
}

bool SolarezStudy::on_query_unload(bool) {
    return confirm_close(session());
}

// "Show Next Essay" goes on to the next page, "Go Through Review Again"
// starts the area over at page 1.
void SolarezStudy::play_again_click() {
    CommandButton& button = *c_.play_again_command;
    if (offers_review_again_) start_over_in_area();
    button.set_caption("");
    offers_review_again_ = false;
    state().leaving_by_program = true;
    unload();
    load();
    // The keyboard stays on the button, so that Enter pages on through the area.
    if (Control* again = find("play_again_command"); again && again->visible()) set_focus(again);
}

// On to the matching game, level 1, in the same subject area.
void SolarezStudy::play_first_level_click() {
    start_over_in_area();
    c_.play_again_command->set_caption("");
    state().current_level = Level(1);
    hand_over_to_level_window(session(), *this);
}

void SolarezStudy::on_escape() {
    state().leaving_by_program = true;
    unload();
    Form& menu = session().window(WindowName::welcome);
    menu.load();
    menu.show();
}

void SolarezStudy::start_over_in_area() {
    ProgramState& s = state();
    s.round_number = 0;
    const int last =
        std::min(s.catalogue.subject_count, static_cast<int>(s.subject_used.size()) - 1);
    for (int subject = 1; subject <= last; ++subject)
        s.subject_used[static_cast<std::size_t>(subject)] = 0;
}

} // namespace cosmo
