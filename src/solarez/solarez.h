#pragma once

#include "matching/matching_window.h"
#include "solarez/round_deal.h"
#include "solarez/solarez_controls.h"

#include <string>

namespace cosmo {

// The round scope of window B: three subjects a round.
struct SolarezRound : MatchingWindow::RoundScopeBase {
    RoundDeal deal; // subjects, positions, clues and zany_subject
};
struct SolarezKept : MatchingKeptState {};

// Window B: the matching game of levels 1, 2, 3 and 6, three subjects a
// round on a board of six cards.
class Solarez : public MatchingWindowOf<SolarezControls, SolarezRound, SolarezKept> {
  public:
    explicit Solarez(Session& session);

  protected:
    void on_load() override;

  private:
    // Board (solarez_board.cpp).
    void set_up_board();
    void fill_cards();
    void make_text_card(int p, const std::string& text);
    void card_click(int i, const Control& clicked) override;
    void judge_pair(int f, int i);
    void reveal_right_pair(int f, int i, int subject);
    void show_name_buttons(int f, int i, int subject);
    void name_click(int j) override;
    void confirm_name();
    void clear_judged_pair(bool remove_blue);
    void count_pair_display(bool remove_blue);
    int framed_count() const;
    bool is_level_6() const;

    // End-of-round stages and timers (solarez_stages.cpp).
    void timer1_tick() override;
    void timer2_tick() override;
    void finish_board();
    void continue_click() override;

    // Review screen (solarez_review.cpp).
    void build_review();
    void build_review_columns();
    void build_review_rows();
    void open_essay_view(int j) override;
    void close_essay_view() override;
};

} // namespace cosmo
