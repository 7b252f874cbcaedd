#pragma once

#include "players/score_summary_layout.h"
#include "players/summary_aids.h"
#include "session/app_form.h"
#include "session/game_menus.h"

#include <cstdint>

namespace cosmo {

struct ScoreFigures;

// The score summary shown after every finished game and IQ test: this game's
// score, the best score and recent average at this level and subject area,
// the ten highest scores, the player's place on two rank ladders, and a
// promotion when the recent average has reached a new rank.
class ShowScoresForm : public AppForm {
  public:
    explicit ShowScoresForm(Session& session);

    // The window state the rank animation runs on.
    int game_rank() const { return game_rank_; }
    int average_rank() const { return average_rank_; }
    int game_rank_tick() const { return game_rank_tick_; }
    int average_rank_tick() const { return average_rank_tick_; }

  protected:
    void build() override;
    void on_load() override;
    bool on_query_unload(bool by_user) override;

  private:
    void show_figures(const ScoreFigures& figures);
    void rank_and_promote(const ScoreFigures& figures);
    void announce_promotion(std::string_view old_rank, std::string_view new_rank);
    void timer1_tick();
    void step_ladder(int first_label, const SummaryPanel& panel, int rank, int tick);
    void set_score(const ShadowedLabel& score, int value);
    void play_again();
    void play_next_level();

    GameMenus menus_;
    SummaryControls controls_;
    // The progress chart and the review of the IQ test's mistakes.
    SummaryAids aids_;
    int game_rank_ = 0;
    int average_rank_ = 0;
    int game_rank_tick_ = 0;
    int average_rank_tick_ = 0;
    // Counts loads, so that a load step resuming after its pause can tell
    // whether the window it started on is still the one shown.
    std::uint64_t load_serial_ = 0;
};

} // namespace cosmo
