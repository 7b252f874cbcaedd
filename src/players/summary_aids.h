#pragma once

#include "content/missed_question.h"
#include "levels/level.h"
#include "session/buttons_aside.h"

#include <array>
#include <vector>

namespace cosmo {

class Chart;
class CommandButton;
class Form;
class Image;
class Label;
class Shape;
struct ProgramState;

// Two learning aids on the score summary, each opened by a button in the
// strip under the summary's own buttons and shown on a panel over the whole
// window: the chart of every score the player made at this level and
// subject area, and, after an IQ test with wrong answers, the review of
// those questions, a page of four at a time.
class SummaryAids {
  public:
    static constexpr int rows_per_page = 4;

    // Creates the buttons and panels, hidden, during the window's build().
    void build(Form& form);
    // After the load step: the scores in play order and, for the IQ test,
    // its missed questions; shows the buttons that apply. The summary's own
    // buttons are the ones a panel steps in front of while it is open.
    void offer(const ProgramState& state, std::vector<int> scores,
               std::vector<CommandButton*> summary_buttons);

    void open_chart();
    void open_review();
    void show_review_page(int page);
    void close_panel();

  private:
    void open_panel(Shape* frame, const std::vector<Label*>& captions);
    void set_panel_visible(bool visible);

    Form* form_ = nullptr;
    CommandButton* chart_command_ = nullptr;
    CommandButton* review_command_ = nullptr;
    Shape* panel_ = nullptr;
    Label* panel_title_ = nullptr;
    Label* chart_note_ = nullptr;
    Chart* chart_ = nullptr;
    CommandButton* close_command_ = nullptr;
    CommandButton* previous_command_ = nullptr;
    CommandButton* next_command_ = nullptr;
    struct Row {
        Image* picture = nullptr;
        Label* clue = nullptr;
        Label* answer = nullptr;
        Label* subject = nullptr;
        Label* sentence = nullptr;
    };
    std::array<Row, rows_per_page> rows_ {};

    std::vector<int> scores_;
    Level level_ = Level(0);
    std::vector<MissedQuestion> missed_;
    int page_ = 0;
    std::vector<CommandButton*> summary_buttons_;
    ButtonsAside buttons_aside_;
};

} // namespace cosmo
