#include "players/show_scores_form.h"

#include "platform/desktop.h"
#include "players/score_texts.h"
#include "records/player_file.h"
#include "records/ranks.h"
#include "records/score_averages.h"
#include "session/buttons_aside.h"
#include "session/navigation.h"
#include "session/session.h"
#include "session/sound_cues.h"

namespace cosmo {

namespace {

// How long a promotion stays on show, the window still answering meanwhile.
constexpr double promotion_seconds = 10.0;

} // namespace

ShowScoresForm::ShowScoresForm(Session& session)
    : AppForm(session, "show_scores_form"), menus_ {session, *this, MenuStyle::score_summary} {}

void ShowScoresForm::build() {
    set_design_size(summary_width_twips, summary_height_twips);
    set_caption("Cosmolark");
    // The summary has no game of its own to abandon when the menus change level.
    menus_.build({});
    controls_ = build_summary_controls(*this);
    aids_.build(*this);
    controls_.play_again_command->on_click = [this] { play_again(); };
    controls_.play_next_level_command->on_click = [this] { play_next_level(); };
    controls_.timer1->on_tick = [this] { timer1_tick(); };
}

void ShowScoresForm::on_load() {
    ProgramState& s = state();
    SummaryControls& c = controls_;
    ++load_serial_;

    set_picture("galaxy4.bmp");
    menus_.set_check_marks();
    set_caption(summary_caption(s.current_level, s.subject_area_title, desktop().translator()));

    s.leaving_by_program = false;
    c.promotion_screen_container.move_to(-1, -18);
    c.promotion_screen_container.bring_to_front();

    c.play_again_command->set_mouse_pointer(pointer_custom);
    c.play_next_level_command->set_mouse_pointer(pointer_custom);
    c.play_next_level_command->show();
    // No level follows level 7, and the IQ test has no next level.
    if (s.current_level.is_iq_test() || s.current_level.number() >= Level::last_game_level)
        c.play_next_level_command->hide();

    centre_on_screen();
    show();

    game_rank_ = 0;
    average_rank_ = 0;
    game_rank_tick_ = 0;
    average_rank_tick_ = 0;
    if (s.sound_is_on()) play_applause_cue(desktop());

    for (std::size_t i = 0; i < c.rank_name_label.size(); ++i) {
        const Label& rung = *c.rank_name_label[i];
        c.rank_name_background[i]->move(rung.left() + 1, rung.top() + 1);
    }

    std::vector<int> scores =
        scores_for(s.player_name, s.current_level.number(), s.current_subject, s.player_file);
    // A game that the player file could not take still counts on its own
    // summary, which says plainly that it was not saved.
    const bool unsaved = !s.unsaved_game_reason.empty();
    if (unsaved) scores.push_back(s.game_score);
    c.unsaved_game_label->set_caption(
        unsaved
            ? fill(tx("ShowScoresForm", "This game was not saved: %1."), {s.unsaved_game_reason})
            : "");
    c.unsaved_game_label->set_visible(unsaved);
    const ScoreFigures figures = score_figures(scores);
    show_figures(figures);
    const std::uint64_t serial = load_serial_;
    rank_and_promote(figures);
    // The aids come once any promotion has been announced, on the window it was for.
    if (!loaded() || serial != load_serial_) return;
    aids_.offer(s, std::move(scores),
                {controls_.play_again_command, controls_.play_next_level_command});
}

void ShowScoresForm::set_score(const ShadowedLabel& score, int value) {
    score.set_caption(signed_text(value));
    // The design place suits four digits; shorter numbers sit further right.
    if (value < 1000) score.label->set_left(short_score_left);
    score.move_to(score.label->left(), score.label->top());
}

void ShowScoresForm::show_figures(const ScoreFigures& f) {
    const ProgramState& s = state();
    SummaryControls& c = controls_;

    c.high_scores_label->set_caption(high_scores_text(f.highest, desktop().translator()));
    c.level_number.set_caption(level_title(s.current_level, desktop().translator()));

    set_score(c.player_score, s.game_score);
    set_score(c.player_highest_score, f.best_score);

    c.your_last_10_game.set_caption(last_games_text(f.shown_count, desktop().translator()));
    c.rank_for_10.set_caption(rank_games_text(f.shown_count, desktop().translator()));

    if (f.count == 1) {
        // A first game has no average and no average rank yet.
        c.last_panel.set_visible(false);
        c.your_last_10_game_container.set_visible(false);
    } else {
        c.your_last_10_game.set_visible(true);
        c.player_average_score.set_visible(true);
        set_score(c.player_average_score, f.last_average);
    }
}

void ShowScoresForm::rank_and_promote(const ScoreFigures& f) {
    const ProgramState& s = state();
    SummaryControls& c = controls_;
    const RankScale scale = scale_for_level(s.current_level);

    if (scale == RankScale::iq_test) {
        for (std::size_t i = 1; i < c.rank_name_label.size(); ++i) {
            if (i % rank_count != 0)
                c.rank_name_label[i]->set_caption(
                    tx("Ranks", std::string {ladder_caption(static_cast<int>(i), scale)}.c_str()));
            c.rank_name_background[i]->set_caption(c.rank_name_label[i]->caption());
        }
    }

    game_rank_ = rank_of(s.game_score, scale);
    average_rank_ = rank_of(f.last_average, scale);
    const std::string new_rank = tx("Ranks", std::string {rank_name(average_rank_, scale)}.c_str());
    const std::string old_rank =
        tx("Ranks", std::string {rank_name(rank_of(f.previous_average, scale), scale)}.c_str());

    // The ranks reached, which the ladders show only by blinking, said once
    // in the ladders' own words, and a promotion's texts after them.
    const bool promoted = is_promotion(f.last_average, f.previous_average, scale);
    auto rung = [&c](int i) {
        return i >= 0 && i < static_cast<int>(c.rank_name_label.size())
                   ? c.rank_name_label[static_cast<std::size_t>(i)]->caption()
                   : std::string {};
    };
    const Translate translate = desktop().translator();
    std::string said = fill(tx("ShowScoresForm", "This Game %1. Rank %2."),
                            {c.player_score.label->caption(), rung(game_rank_)});
    if (f.count > 1)
        said += " " + fill(tx("ShowScoresForm", "%1 Rank %2."),
                           {c.rank_for_10.label->caption(), rung(rank_count + average_rank_)});
    if (promoted)
        said += " " + congratulations_text(s.player_first_name, translate) + " " +
                old_rank_text(old_rank, translate) + " " + new_rank_text(new_rank, translate);
    desktop().announce(*this, said);

    const std::uint64_t serial = load_serial_;
    if (promoted) {
        announce_promotion(old_rank, new_rank);
        // The player may have left the window during the pause.
        if (!loaded() || serial != load_serial_) return;
    }

    c.timer1->set_enabled(true);
    c.promotion_screen_container.set_visible(false);
}

void ShowScoresForm::announce_promotion(std::string_view old_rank, std::string_view new_rank) {
    const ProgramState& s = state();
    SummaryControls& c = controls_;
    const Translate translate = desktop().translator();
    c.congratulations_label->set_caption(congratulations_text(s.player_first_name, translate));
    c.old_rank_label->set_caption(old_rank_text(old_rank, translate));
    c.new_rank_label->set_caption(new_rank_text(new_rank, translate));
    c.promotion_screen_container.set_visible(true);

    // The panel covers the whole window, the two buttons included; buttons
    // are drawn above painted controls, so they step aside while it shows.
    ButtonsAside buttons_aside;
    buttons_aside.step_aside({c.play_again_command, c.play_next_level_command});

    if (s.sound_is_on()) play_applause_cue(desktop());
    const std::uint64_t serial = load_serial_;
    desktop().host().pause(promotion_seconds);
    if (!loaded() || serial != load_serial_) return;

    buttons_aside.come_back();
}

void ShowScoresForm::timer1_tick() {
    game_rank_tick_ = next_tick(game_rank_tick_);
    step_ladder(0, controls_.middle_panel, game_rank_, game_rank_tick_);
    average_rank_tick_ = next_tick(average_rank_tick_);
    step_ladder(rank_count, controls_.last_panel, average_rank_, average_rank_tick_);
}

void ShowScoresForm::step_ladder(int first_label, const SummaryPanel& panel, int rank, int tick) {
    // A ladder on a hidden panel keeps its beat but stays out of sight.
    const bool panel_shown = panel.visible();
    for (const LadderChange& change : ladder_tick(rank, tick)) {
        const auto i = static_cast<std::size_t>(first_label + change.rank);
        if (i >= controls_.rank_name_label.size()) continue;
        controls_.rank_name_label[i]->set_visible(change.visible && panel_shown);
        controls_.rank_name_background[i]->set_visible(change.visible && panel_shown);
    }
}

void ShowScoresForm::play_again() {
    // A button the player cannot see cannot be pressed.
    hand_over_to_level_window(session(), *this);
}

void ShowScoresForm::play_next_level() {
    state().current_level = state().current_level.next();
    hand_over_to_level_window(session(), *this);
}

bool ShowScoresForm::on_query_unload(bool) {
    return confirm_close(session());
}

} // namespace cosmo
