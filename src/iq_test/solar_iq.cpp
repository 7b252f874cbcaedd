#include "iq_test/solar_iq.h"

#include "content/card_text.h"
#include "content/essay.h"
#include "levels/game_tables.h"
#include "platform/desktop.h"
#include "platform/index.h"
#include "platform/translation.h"
#include "records/player_file.h"
#include "session/game_caption.h"
#include "session/game_controls.h"
#include "session/navigation.h"
#include "session/session.h"

#include <string>
#include <utility>

namespace cosmo {

SolarIq::SolarIq(Session& session)
    : AppForm(session, "solar_iq"), menus_ {session, *this, MenuStyle::iq_test} {}

void SolarIq::build() {
    set_design_size(solar_iq_width_twips, solar_iq_height_twips);
    set_caption("Cosmolark");
    // The Level and Subject menus abandon the test: the next load starts at
    // question 1 with no points.
    menus_.build([this] { reset_test(); });
    c_ = build_solar_iq_controls(*this);

    for (int i = 0; i < iq_card_count; ++i) {
        Label& title = *c_.capsule_title[at(i)];
        title.on_click = [this, i] { answer_click(i); };
        Image& picture = *c_.Image1[at(i)];
        picture.on_click = [this, i] { answer_click(i); };
        title.share_focus_with(picture);
    }
    c_.CONTINUE_COMMAND->on_click = [this] { continue_click(); };
    // The clue's button right of the clue; the essay's under the essay box.
    clue_speaker_.build(*this, "read_clue_command", 673, 40, 100, 24,
                        tx("SolarIq", "Read the clue"));
    const RichTextBox& box = *c_.fact_list_rich;
    essay_speaker_.build(*this, "read_aloud_command", box.right() - 110,
                         box.bottom() + essay_ring_room, 110, 24);
    menus_.on_speech_switched = [this] {
        clue_speaker_.refresh(state().speech_on);
        essay_speaker_.refresh(state().speech_on);
    };
}

void SolarIq::reset_test() {
    test_.iq_score = 0;
    test_.question_number = 0;
    test_.missed.clear();
}

// The load step: builds the whole next question and shows the window.
void SolarIq::on_load() {
    ProgramState& s = state();
    s.leaving_by_program = false;
    // This window serves the IQ test only; a damaged record may name an area
    // that does not exist.
    s.current_level = Level::iq_test();
    if (s.current_subject < 0 || s.current_subject > 5) s.current_subject = 1;
    centre_on_screen(200);

    c_.fact_list_rich->set_top(essay_top);
    set_picture("galaxy4.bmp");
    s.subject_area_title = tx("SubjectArea", subject_area_title(s.current_subject).c_str());
    menus_.set_check_marks();
    set_caption(game_caption(tx("SolarIq", "          IQ Test           "), s.subject_area_title));
    c_.fact_list_rich->hide();

    lay_out_grid();

    // A test entered afresh, or left past its last question, starts again.
    if (s.new_game || test_.question_number >= iq_question_count) reset_test();
    s.new_game = false;
    test_.question_number += 1;
    if (test_.question_number == 1) {
        // A new test: the mistakes of the one before are gone.
        test_.missed.clear();
        s.missed_questions.clear();
    }

    Desktop& d = desktop();
    d.randomize();
    const IqQuestion question = deal_question(s.catalogue, s.current_subject, test_.question_number,
                                              test_.picks, [&d](int n) { return d.draw(n); });
    test_.answer_subject = question.answer_subject;
    test_.answer_clue = question.clue;
    test_.answer_card = question.answer_card;
    if (question.answer_subject != 0)
        c_.question_label->set_caption(
            clue_text(s.catalogue, question.answer_subject, question.clue));
    else
        c_.question_label->set_caption(tx("SolarIq", "There are no clues for these subjects."));
    fill_cards(question);
    if (question.answer_subject != 0) {
        clue_speaker_.set_text(c_.question_label->caption());
        clue_speaker_.show(s.speech_on);
    }

    c_.total_game_score_label->set_caption(
        fill(tx("SolarIq", "Total Score %1"), {std::to_string(test_.iq_score)}));
    c_.Problem_number_label->set_caption(
        fill(tx("SolarIq", "Q %1 of 20"), {std::to_string(test_.question_number)}));
    c_.Problem_number_label->show();

    prepare_explanation();

    c_.CONTINUE_COMMAND->hide();
    c_.CONTINUE_COMMAND->set_caption("");
    // Without a clue to answer the player can only move on.
    if (question.answer_subject == 0) {
        c_.CONTINUE_COMMAND->set_caption(tx("SolarIq", "Continue"));
        c_.CONTINUE_COMMAND->show();
    }
    show();
}

bool SolarIq::on_query_unload(bool) {
    return confirm_close(session());
}

// The nine grid cells: guides hidden, each card placed round its guide.
void SolarIq::lay_out_grid() {
    for (int i = 0; i < iq_card_count; ++i) {
        const int x = guide_left(i);
        const int y = guide_top(i);
        Shape& guide = *c_.Shape1[at(i)];
        guide.move(x, y, 84, 103);
        guide.hide();
        c_.Image1[at(i)]->hide();
        c_.capsule_title[at(i)]->hide();
        c_.card_border_shape[at(i)]->move(x + 4, y + 4);
        c_.capsule_title[at(i)]->move(x + 8, y + 8, 84, 19);
        c_.Image1[at(i)]->move(x + 8, y + 27, 84, 84);
        c_.capsule_title_background[at(i)]->move(x + 8, y + 8);
        c_.capsule_title[at(i)]->set_mouse_pointer(pointer_custom);
        c_.Image1[at(i)]->set_mouse_pointer(pointer_custom);
    }
    c_.CONTINUE_COMMAND->set_mouse_pointer(pointer_custom);
    test_.answered = false;
}

void SolarIq::set_card_name(int i, const std::string& name) {
    Label& title = *c_.capsule_title[at(i)];
    title.set_caption(name);
    title.set_font_size(card_name_points(name));
}

void SolarIq::fill_cards(const IqQuestion& question) {
    const Catalogue& cat = state().catalogue;
    for (int n = 0; n < static_cast<int>(question.card_subjects.size()); ++n) {
        const int s = question.card_subjects[at(n)];
        set_card_name(n, subject_name(cat, s));
        c_.capsule_title[at(n)]->show();
        c_.Image1[at(n)]->set_picture(subject_picture(s));
        c_.Image1[at(n)]->show();
        c_.card_border_shape[at(n)]->show();
    }
}

// The answer's essay in the hidden box, the clue's sentence bold and the caret
// placed so that the box opens on the clue's paragraph.
void SolarIq::prepare_explanation() {
    RichTextBox& box = *c_.fact_list_rich;
    if (test_.answer_subject == 0) {
        box.set_text("");
        return;
    }
    const Catalogue& cat = state().catalogue;
    const Essay essay = read_essay(test_.answer_subject, desktop().language());
    const std::string text = joined_text(essay);
    const ClueSpan span =
        locate_clue_sentence(essay, clue_paragraph(cat, test_.answer_subject, test_.answer_clue),
                             clue_sentence(cat, test_.answer_subject, test_.answer_clue));
    box.set_right_margin(box.width() - 30);
    if (span.length > 0)
        show_essay(box, text, {{span.start, span.length}});
    else
        show_essay(box, text, {});
    box.set_sel_length(0);
    box.set_sel_start(essay_caret_position(span.paragraph_start, static_cast<int>(text.size())));
}

void SolarIq::continue_click() {
    CommandButton& button = *c_.CONTINUE_COMMAND;
    c_.Big_red_X->hide();
    c_.correct_circle_shape->hide();
    button.hide();
    button.set_caption("");
    if (test_.question_number >= iq_question_count) {
        end_test();
        return;
    }
    // Unloading and loading again inside this one event: the renderer only
    // sees the finished window of the next question.
    state().leaving_by_program = true;
    unload();
    load();
}

// After question 20: the score goes to the player file and the score summary.
void SolarIq::end_test() {
    ProgramState& s = state();
    s.game_score = test_.iq_score;
    s.missed_questions = std::move(test_.missed);
    test_.missed.clear();
    test_.iq_score = 0;
    s.current_level = Level::iq_test();
    append_score_record(s, desktop());
    test_.question_number = 0;
    s.leaving_by_program = true;
    unload();
    session().window(WindowName::score_summary).load();
}

} // namespace cosmo
