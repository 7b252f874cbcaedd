#include "matching/matching_window.h"

#include "content/card_text.h"
#include "content/catalogue.h"
#include "levels/game_tables.h"
#include "matching/game_end.h"
#include "matching/round_scoring.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/translation.h"
#include "session/game_caption.h"
#include "session/navigation.h"
#include "session/praise_cue.h"
#include "session/session.h"
#include "session/sound_cues.h"

namespace cosmo {

MatchingWindow::MatchingWindow(Session& session, std::string name, MenuStyle menu_style,
                               const MatchingRules& rules)
    : AppForm(session, std::move(name)), menus_ {session, *this, menu_style}, rules_ {rules} {}

void MatchingWindow::build_frame() {
    set_design_size(rules_.width_twips, rules_.height_twips);
    set_caption(tx("MatchingWindow", "Cosmolark"));
    menus_.build([this] { reset_game_from_menu(); });
}

void MatchingWindow::wire_handlers(MatchingControls& c) {
    wire_round_handlers(c, {[this] { continue_click(); }, [this] { play_again_click(); },
                            [this] {
                                close_essay_view();
                                essay_view_closed();
                            },
                            [this] { timer1_tick(); }, [this] { timer2_tick(); }});
    essay_speaker_.build(*this, "read_aloud_command", 0, 36, 110, 24);
    menus_.on_speech_switched = [this] { essay_speaker_.refresh(state().speech_on); };
}

void MatchingWindow::show_essay_speaker(const RichTextBox& view) {
    const CommandButton& go_back = *controls().Command_off;
    CommandButton& button = *essay_speaker_.button();
    button.move(go_back.right() + 8, go_back.top());
    essay_speaker_.set_text(view.text());
    essay_speaker_.show(state().speech_on);
    button.bring_to_front();
}

void MatchingWindow::hide_essay_speaker() {
    essay_speaker_.hide();
}

bool MatchingWindow::on_query_unload(bool) {
    return confirm_close(session());
}

void MatchingWindow::on_escape() {
    if (controls().Command_off->visible()) {
        controls().Command_off->click();
        return;
    }
    close_by_user();
}

void MatchingWindow::essay_view_opened(int j) {
    if (!controls().Command_off->visible()) return; // the view did not open
    essay_opener_ = j;
    Control* essay = find("fact_list_rich");
    if (!essay) essay = find("fact_list_rich", 0);
    set_focus(essay && essay->visible() ? essay : controls().Command_off);
}

void MatchingWindow::essay_view_closed() {
    Control* opener = essay_opener_ >= 0 ? find("command_facts", essay_opener_) : nullptr;
    essay_opener_ = -1;
    if (opener && opener->visible()) set_focus(opener);
}

bool MatchingWindow::sound_on() const {
    return state().sound_is_on();
}

GameType MatchingWindow::game_type() const {
    return state().game_type;
}

void MatchingWindow::reset_game_from_menu() {
    round_base().round_score = 0;
    game_.total_score = 0;
}

void MatchingWindow::check_level_and_area() {
    ProgramState& s = state();
    if (!rules_.serves_level(s.current_level)) s.current_level = rules_.first_level;
    if (s.current_subject < 0 || s.current_subject > 5) s.current_subject = 1;
}

void MatchingWindow::show_round_frame() {
    ProgramState& s = state();
    set_picture("galaxy4.bmp");
    s.leaving_by_program = false;
    menus_.set_check_marks();
    // The title is kept as the window shows it, in the game's language.
    s.subject_area_title = tx("SubjectArea", subject_area_title(s.current_subject).c_str());
    s.game_type = game_type_for_level(s.current_level);
    show_level_caption();
    controls().instruction_label->set_caption(
        tx("MatchingWindow", instruction_caption(s.game_type).c_str()));
}

void MatchingWindow::show_level_caption() {
    const ProgramState& s = state();
    set_caption(level_caption(s.current_level, s.subject_area_title, desktop().translator()));
}

void MatchingWindow::show_round_status() {
    const ProgramState& s = state();
    MatchingControls& c = controls();
    c.total_game_score_label->set_caption(
        fill(tx("MatchingWindow", "Total Score %1"), {std::to_string(game_.total_score)}));
    if (s.round_number > 2) {
        c.average_score_label->set_caption(fill(tx("MatchingWindow", "Average Score %1"),
                                                {std::to_string(kept_base().average_score)}));
        c.average_score_label->show();
    }
    c.Problem_number_label->set_caption(
        fill(tx("MatchingWindow", "Round %1 of %2"),
             {std::to_string(s.round_number),
              std::to_string(rules_.rounds_in_area(s.current_subject))}));
    c.Problem_number_label->show();
    c.game_level_label->set_caption(
        fill(tx("MatchingWindow", "Level %1"), {std::to_string(s.current_level.number())}));
}

void MatchingWindow::start_game_at_first_round() {
    ProgramState& s = state();
    if (s.new_game) reset_game_from_menu();
    s.new_game = false;
    if (s.round_number != 1) return;
    // A new game. The total is cleared here as well, so that a game abandoned
    // without the menus never leaks into the next one.
    start_new_deal(game_.deal, s.subject_used);
    game_.picks_in_pair = 0;
    game_.total_score = 0;
    controls().total_game_score_label->set_caption(
        fill(tx("MatchingWindow", "Total Score %1"), {"0"}));
}

void MatchingWindow::set_up_bonus_labels() {
    const Catalogue& cat = state().catalogue;
    MatchingControls& c = controls();
    const int zany = bonus_subject();
    c.zany_label->move(20, 24);
    c.zany_q->move(20, 70);
    c.zany_e->move(20, 370);
    // Both texts are read, so both tables are checked: a damaged catalogue
    // leaves the labels empty rather than showing a previous round's text.
    const bool known = zany >= 0 && zany < static_cast<int>(cat.subject_extra_1.size()) &&
                       zany < static_cast<int>(cat.subject_extra_2.size());
    c.zany_q->set_caption(known ? cat.subject_extra_1[static_cast<unsigned>(zany)] : "");
    c.zany_e->set_caption(known ? cat.subject_extra_2[static_cast<unsigned>(zany)] : "");
    c.zany_label->hide();
    c.zany_q->hide();
    c.zany_e->hide();
}

void MatchingWindow::count_round() {
    centre_on_screen(200);
    desktop().randomize();
    state().round_number += 1;
    show_round_status();
    start_game_at_first_round();
    start_board();
}

void MatchingWindow::score_right() {
    RoundScopeBase& round = round_base();
    if (sound_on()) play_drawn_praise_cue(desktop());
    round.pairs_found += 1;
    if (add_right_pair(round.round_score, game_.total_score, kept_base().time_bonus, rules_.points))
        round.bonus_running = false;
    show_scores();
    // The pair now shows its subject's name on both cards.
    desktop().announce(*this, subject_name(state().catalogue, kept_base().pick_subject) + ". " +
                                  scores_said());
}

void MatchingWindow::score_wrong() {
    RoundScopeBase& round = round_base();
    round.wrong_tries += 1;
    if (sound_on()) play_error_cue(desktop());
    add_wrong_pair(round.round_score, game_.total_score, rules_.points);
    show_scores();
    desktop().announce(*this, scores_said());
}

std::string MatchingWindow::scores_said() {
    const MatchingControls& c = controls();
    return c.score_status_label->caption() + ". " + c.total_game_score_label->caption() + ".";
}

void MatchingWindow::show_scores() {
    MatchingControls& c = controls();
    c.score_status_label->set_caption(
        fill(tx("MatchingWindow", "Score %1"), {std::to_string(round_base().round_score)}));
    c.total_game_score_label->set_caption(
        fill(tx("MatchingWindow", "Total Score %1"), {std::to_string(game_.total_score)}));
}

void MatchingWindow::update_time_bonus() {
    const RoundScopeBase& round = round_base();
    const double elapsed =
        desktop().seconds_since_midnight() - static_cast<double>(round.round_start_time);
    const int before = kept_base().time_bonus;
    kept_base().time_bonus =
        time_bonus(rules_.time_rule(state().game_type), elapsed, round.wrong_tries);
    controls().time_status_bonus->set_caption(
        fill(tx("MatchingWindow", "Time Bonus %1"), {std::to_string(kept_base().time_bonus)}));
    // Time runs low: the bonus falls to half its most, then runs out.
    const int now = kept_base().time_bonus;
    if (round.wrong_tries == 0 &&
        ((before > time_bonus_cap / 2 && now <= time_bonus_cap / 2) || (before > 0 && now == 0)))
        desktop().announce(*this, controls().time_status_bonus->caption());
}

void MatchingWindow::show_bonus_question(const std::string& lead) {
    const BonusQuestionControls b = bonus_controls();
    cosmo::show_bonus_question(b, state().catalogue, answer_subjects());
    RoundScopeBase& round = round_base();
    round.stage = RoundStage::bonus_question;
    for (int k = 0; k < answer_cards; ++k)
        round.board.set_reacts(first_answer_place + k, true);
    desktop().announce(*this, lead + (lead.empty() ? "" : " ") + b.zany_label->caption() + " " +
                                  b.zany_q->caption());
}

void MatchingWindow::bonus_answer(int i) {
    if (i < first_answer_place || i >= first_answer_place + answer_cards) return;
    const BonusQuestionControls b = bonus_controls();
    const std::array<int, 3> subjects = answer_subjects();
    RoundScopeBase& round = round_base();
    const bool right =
        answer_bonus_question(b, desktop(), sound_on(), i - first_answer_place, subjects,
                              bonus_subject(), round.round_score, game_.total_score);
    // Answered: no answer card reacts any more.
    round.stage = RoundStage::bonus_answered;
    for (int k = 0; k < answer_cards; ++k)
        round.board.set_reacts(first_answer_place + k, false);
    if (right) show_scores();
    show_average(*controls().average_score_label, kept_base().average_score, game_.total_score,
                 state().round_number);
    // Right: the praise over the answer; wrong: the ringed card's name. Then
    // the explanation, as both show it.
    std::string verdict = b.reward->caption();
    if (!right)
        for (std::size_t k = 0; k < subjects.size(); ++k)
            if (subjects[k] == bonus_subject()) verdict = b.cards[k].title->caption() + ".";
    desktop().announce(*this, verdict + " " + b.zany_e->caption() + " " + scores_said());
}

void MatchingWindow::show_round_result(int percent) {
    MatchingControls& c = controls();
    RoundScopeBase& round = round_base();
    round.game_ends = game_.deal.last_round == 1;
    if (percent > 99) {
        round.stage = RoundStage::perfect;
        kept_base().display_ticks = 0;
        c.one_hundred_percent->show();
        if (sound_on()) play_applause_cue(desktop());
        desktop().announce(*this, c.one_hundred_percent->caption() + " " + scores_said());
    } else {
        show_bonus_question(scores_said());
    }
    c.play_again_command->hide();
    if (round.game_ends)
        c.play_again_command->set_caption(tx("MatchingWindow", "Show Scores Summary"));
}

void MatchingWindow::play_again_click() {
    play_again_or_show_scores(session(), *this, *controls().play_again_command,
                              round_base().game_ends, game_.total_score, game_.deal.last_round);
}

} // namespace cosmo
