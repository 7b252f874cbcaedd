// The board of a matching window: clicks on cards and name buttons are judged
// by the round's card board, and the controls follow it. The frame round each
// card shows its state (thin: free, six pixels of blue: picked or right, red:
// wrong), and its mouse pointer whether it reacts.
#include "matching/matching_window.h"

#include "content/card_text.h"
#include "content/catalogue.h"
#include "platform/desktop.h"
#include "platform/index.h"
#include "session/praise_cue.h"
#include "session/session.h"

namespace cosmo {

namespace {

constexpr int name_button_face = rgb(192, 255, 255);

} // namespace

bool MatchingWindow::naming_level() const {
    return game_type() == GameType::clue_pairs;
}

void MatchingWindow::start_board() {
    const int cards = static_cast<int>(board_controls().frames.size());
    round_base().board = CardBoard {rules_.card_places,
                                    cards,
                                    naming_level(),
                                    {game_.picks_in_pair, kept_base().first_pick_subject}};
}

void MatchingWindow::set_card_pointer(int p, int pointer) {
    const BoardView v = board_controls();
    v.titles[at(p)]->set_mouse_pointer(pointer);
    v.pictures[at(p)]->set_mouse_pointer(pointer);
}

void MatchingWindow::hide_card(int p) {
    const BoardView v = board_controls();
    v.pictures[at(p)]->hide();
    v.titles[at(p)]->hide();
    v.panels[at(p)]->hide();
    v.edges[at(p)]->hide();
}

bool MatchingWindow::card_chosen(int p) {
    const RoundScopeBase& round = round_base();
    if (round.stage != RoundStage::board || p >= round.board.size()) return false;
    const CardState state = round.board.at(p).state;
    return state == CardState::picked || state == CardState::right;
}

void MatchingWindow::paint_pointers() {
    const CardBoard& board = round_base().board;
    for (int p = 0; p < board.size(); ++p)
        set_card_pointer(p, board.reacts(p) ? pointer_custom : pointer_no_drop);
}

std::vector<CardState> MatchingWindow::board_states() {
    const CardBoard& board = round_base().board;
    std::vector<CardState> states;
    for (int p = 0; p < board.size(); ++p)
        states.push_back(board.at(p).state);
    return states;
}

void MatchingWindow::paint_board_changes(const std::vector<CardState>& before, bool empty_titles) {
    const CardBoard& board = round_base().board;
    const BoardView v = board_controls();
    for (int p = 0; p < board.size() && p < static_cast<int>(before.size()); ++p) {
        const CardState now = board.at(p).state;
        if (now == before[at(p)]) continue;
        Shape& frame = *v.frames[at(p)];
        switch (now) {
        case CardState::picked:
        case CardState::right:
        case CardState::wrong:
            frame.set_border_style(BorderStyle::solid);
            frame.set_border_width(6);
            frame.set_border_color(now == CardState::wrong ? red : blue);
            break;
        case CardState::open:
            frame.set_border_width(2);
            frame.set_border_color(window_text);
            break;
        case CardState::gone:
            hide_card(p);
            frame.set_border_style(BorderStyle::none);
            frame.set_border_color(window_text);
            if (empty_titles) v.titles[at(p)]->set_caption("");
            break;
        }
    }
}

void MatchingWindow::take_pick_results() {
    const CardBoard& board = round_base().board;
    game_.picks_in_pair = board.picks_in_pair();
    kept_base().first_pick_subject = board.pair_under_way().first_subject;
    kept_base().pick_subject = board.pick_subject();
}

// A click on card i, through its title or its picture. Hidden cards cannot
// be clicked, and a card that does not react (no hand pointer) does nothing.
void MatchingWindow::card_click(int i) {
    RoundScopeBase& round = round_base();
    CardBoard& board = round.board;
    if (!board.reacts(i)) return;
    if (round.stage == RoundStage::bonus_question || round.stage == RoundStage::bonus_answered) {
        bonus_answer(i);
        return;
    }
    const bool naming = naming_level();
    if (!naming) {
        board.guide_from(i);
        paint_pointers();
    }
    // The next card picked after a right name takes the named pair away.
    if (naming && board.name_chosen() && i < board.size() && board.at(i).state == CardState::open)
        confirm_name();
    const std::vector<CardState> before = board_states();
    const PickOutcome outcome = board.judge(Pick::card(i));
    take_pick_results();
    paint_board_changes(before, true);
    paint_pointers();
    const int subject = board.pick_subject();
    switch (outcome) {
    case PickOutcome::right_pair:
        if (naming) {
            ask_for_name(board.first_pick(), i, subject);
        } else {
            controls().instruction_label->hide();
            score_right();
            reveal_right_pair(board.first_pick(), i, subject);
        }
        break;
    case PickOutcome::wrong_pair:
        score_wrong();
        break;
    default:
        break;
    }
}

// Levels 6 and 7: a name button. A wrong name keeps the buttons and the
// locked cards until the right name is chosen.
void MatchingWindow::name_click(int j) {
    CardBoard& board = round_base().board;
    const PickOutcome outcome = board.judge(Pick::name(j, name_button_subject(j)));
    if (outcome != PickOutcome::name_right && outcome != PickOutcome::name_wrong) return;
    MatchingControls& c = controls();
    c.instruction_label->hide();
    Label& button = *board_controls().names[at(j)];
    if (outcome == PickOutcome::name_wrong) {
        score_wrong();
        mark_wrong_name(c, button);
        if (rules_.beep_on_wrong_name) desktop().host().beep();
        return;
    }
    paint_pointers();
    score_right();
    show_named_pair(j, subject_name(state().catalogue, board.pick_subject()));
    button.set_back_color(green);
    kept_base().name_choice = j;
}

void MatchingWindow::confirm_name() {
    for (Label* button : board_controls().names) {
        button->hide();
        button->set_back_color(name_button_face);
    }
    RoundScopeBase& round = round_base();
    round.names_chosen += 1;
    const std::vector<CardState> before = board_states();
    round.board.confirm_name();
    paint_board_changes(before, !rules_.timed_clears_keep_titles);
}

} // namespace cosmo
