#include "players/summary_aids.h"

#include "platform/chart.h"
#include "platform/form.h"
#include "records/progress_chart.h"
#include "records/ranks.h"
#include "session/program_state.h"

#include <algorithm>
#include <string>

namespace cosmo {

namespace {

// The strip between the summary's lower line and its status bar.
constexpr int strip_top = 461;
constexpr int strip_height = 25;
constexpr int strip_button_width = 170;
constexpr int window_inside_width = 714;
constexpr int panel_height = 490;

constexpr int panel_back = rgb(10, 16, 60);
constexpr int wrong_color = rgb(255, 150, 150);
constexpr int right_color = rgb(150, 255, 150);

constexpr int row_top = 40;
constexpr int row_height = 103;
constexpr int text_left = 94;
constexpr int text_width = 612;

Font arial(double size, bool bold) {
    return Font {"Arial", size, bold, false};
}

Label& panel_label(Form& form, const char* name, int index, int left, int top, int width,
                   int height, const Font& font, int color) {
    Label& l = form.add_label(name, index);
    l.move(left, top, width, height);
    l.set_font(font);
    l.set_fore_color(color);
    l.set_back_style(BackStyle::transparent);
    l.hide();
    return l;
}

CommandButton& button(Form& form, const char* name, const std::string& caption, int left, int top,
                      int width, int height) {
    CommandButton& b = form.add_button(name);
    b.move(left, top, width, height);
    b.set_caption(caption);
    b.set_font(arial(10, true));
    b.set_mouse_pointer(pointer_custom);
    b.hide();
    return b;
}

std::string games_text(const Form& form, std::size_t n) {
    return fill(n == 1 ? form.tx("SummaryAids", "%1 game") : form.tx("SummaryAids", "%1 games"),
                {std::to_string(n)});
}

} // namespace

void SummaryAids::build(Form& form) {
    form_ = &form;
    scores_.clear();
    missed_.clear();
    summary_buttons_.clear();
    buttons_aside_ = {};
    page_ = 0;

    chart_command_ =
        &button(form, "progress_chart_command", form.tx("SummaryAids", "Show my progress"), 8,
                strip_top, strip_button_width, strip_height);
    chart_command_->on_click = [this] { open_chart(); };
    review_command_ = &button(
        form, "review_mistakes_command", form.tx("SummaryAids", "Review my mistakes"),
        window_inside_width - 8 - strip_button_width, strip_top, strip_button_width, strip_height);
    chart_command_->set_late_stop(true);
    review_command_->set_late_stop(true);
    review_command_->on_click = [this] { open_review(); };

    panel_ = &form.add_shape("aid_panel");
    panel_->move(0, 0, window_inside_width, panel_height);
    panel_->set_border_style(BorderStyle::none);
    panel_->set_back_style(BackStyle::opaque);
    panel_->set_back_color(panel_back);
    panel_->hide();
    panel_title_ = &panel_label(form, "aid_title_label", -1, 8, 8, window_inside_width - 16, 28,
                                arial(15, true), yellow);
    panel_title_->set_alignment(Alignment::center);

    chart_ = &form.add<Chart>("progress_chart", -1);
    chart_->move(12, 44, 690, 400);
    chart_->set_back_color(rgb(0, 0, 24));
    chart_->hide();
    chart_note_ =
        &panel_label(form, "progress_chart_note", -1, 12, 452, 570, 34, arial(10, false), white);

    for (int r = 0; r < rows_per_page; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const int top = row_top + r * row_height;
        row.picture = &form.add_image("mistake_picture", r);
        row.picture->move(12, top, 72, 72);
        row.picture->set_stretch(true);
        row.picture->hide();
        row.clue = &panel_label(form, "mistake_clue_label", r, text_left, top, text_width, 32,
                                arial(9, false), white);
        row.answer = &panel_label(form, "mistake_answer_label", r, text_left, top + 32, 300, 17,
                                  arial(9, true), wrong_color);
        row.subject = &panel_label(form, "mistake_subject_label", r, text_left + 306, top + 32,
                                   text_width - 306, 17, arial(9, true), right_color);
        row.sentence = &panel_label(form, "mistake_sentence_label", r, text_left, top + 50,
                                    text_width, 50, arial(9, true), yellow);
    }

    previous_command_ = &button(form, "previous_mistakes_command",
                                form.tx("SummaryAids", "Previous"), 8, 452, 112, 30);
    previous_command_->on_click = [this] { show_review_page(page_ - 1); };
    next_command_ =
        &button(form, "next_mistakes_command", form.tx("SummaryAids", "Next"), 128, 452, 112, 30);
    next_command_->on_click = [this] { show_review_page(page_ + 1); };
    close_command_ = &button(form, "close_aid_command", form.tx("SummaryAids", "Close"),
                             window_inside_width - 8 - 112, 452, 112, 30);
    close_command_->on_click = [this] { close_panel(); };
}

void SummaryAids::offer(const ProgramState& state, std::vector<int> scores,
                        std::vector<CommandButton*> summary_buttons) {
    if (!chart_command_) return;
    scores_ = std::move(scores);
    level_ = state.current_level;
    summary_buttons_ = std::move(summary_buttons);
    missed_.clear();
    if (state.current_level.is_iq_test()) missed_ = state.missed_questions;
    chart_command_->show();
    review_command_->set_visible(!missed_.empty());
}

void SummaryAids::set_panel_visible(bool visible) {
    if (visible) {
        buttons_aside_.step_aside(summary_buttons_);
        chart_command_->hide();
        review_command_->hide();
        panel_->bring_to_front();
        panel_title_->bring_to_front();
        panel_->show();
        panel_title_->show();
        close_command_->show();
        return;
    }
    panel_->hide();
    panel_title_->hide();
    chart_->hide();
    chart_note_->hide();
    for (Row& row : rows_) {
        row.picture->hide();
        row.clue->hide();
        row.answer->hide();
        row.subject->hide();
        row.sentence->hide();
    }
    previous_command_->hide();
    next_command_->hide();
    close_command_->hide();
    buttons_aside_.come_back();
    chart_command_->show();
    review_command_->set_visible(!missed_.empty());
}

void SummaryAids::open_chart() {
    if (!chart_command_ || !chart_command_->visible()) return;
    ProgressChart progress = progress_chart(scores_, scale_for_level(level_));
    for (ChartBand& band : progress.bands)
        band.name = form_->tx("Ranks", band.name.c_str());
    show_progress_chart(*chart_, progress);
    set_panel_visible(true);
    panel_title_->set_caption(
        form_->tx("SummaryAids", "Your progress: every score at this level and subject area"));
    chart_->bring_to_front();
    chart_->show();
    std::string note = fill(form_->tx("SummaryAids", "%1 in the order played."),
                            {games_text(*form_, progress.scores.size())});
    if (progress.has_average)
        note += fill(form_->tx("SummaryAids", " The dashed line is your average, %1."),
                     {std::to_string(progress.average)});
    chart_note_->set_caption(note);
    chart_note_->bring_to_front();
    chart_note_->show();
}

void SummaryAids::open_review() {
    if (!review_command_ || !review_command_->visible() || missed_.empty()) return;
    set_panel_visible(true);
    show_review_page(0);
}

void SummaryAids::show_review_page(int page) {
    if (missed_.empty() || !panel_->visible() || chart_->visible()) return;
    const int count = static_cast<int>(missed_.size());
    const int pages = (count + rows_per_page - 1) / rows_per_page;
    page_ = std::clamp(page, 0, pages - 1);
    const int first = page_ * rows_per_page;
    const int last = std::min(count, first + rows_per_page);
    panel_title_->set_caption(
        last - first == 1
            ? fill(form_->tx("SummaryAids", "Your mistakes: question %1 of %2"),
                   {std::to_string(first + 1), std::to_string(count)})
            : fill(form_->tx("SummaryAids", "Your mistakes: questions %1 to %2 of %3"),
                   {std::to_string(first + 1), std::to_string(last), std::to_string(count)}));
    for (int r = 0; r < rows_per_page; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const int i = first + r;
        const bool used = i < last;
        if (used) {
            const MissedQuestion& m = missed_[static_cast<std::size_t>(i)];
            row.picture->set_picture(m.right_picture);
            row.clue->set_caption(fill(form_->tx("SummaryAids", "Question %1: %2"),
                                       {std::to_string(m.question), m.clue}));
            row.answer->set_caption(
                fill(form_->tx("SummaryAids", "Your answer: %1"), {m.chosen_name}));
            row.subject->set_caption(
                fill(form_->tx("SummaryAids", "Right answer: %1"), {m.right_name}));
            row.sentence->set_caption(m.sentence);
        }
        for (Control* c : std::initializer_list<Control*> {row.picture, row.clue, row.answer,
                                                           row.subject, row.sentence}) {
            c->set_visible(used);
            if (used) c->bring_to_front();
        }
    }
    previous_command_->set_visible(page_ > 0);
    next_command_->set_visible(page_ + 1 < pages);
}

void SummaryAids::close_panel() {
    if (!panel_ || !panel_->visible()) return;
    set_panel_visible(false);
}

} // namespace cosmo
