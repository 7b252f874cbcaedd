#pragma once

#include "matching/matching_window.h"
#include "solartz/six_deal.h"
#include "solartz/solartz_controls.h"

#include <array>
#include <string>

namespace cosmo {

// The round scope of window A: six subjects a round.
struct SolartzRound : MatchingWindow::RoundScopeBase {
    int reward_top = 0;
    SixDeal deal; // subjects, positions, clues and zany_subject
};
// Kept: never reset, only overwritten.
struct SolartzKept : MatchingKeptState {
    int choice_group = 1;
    std::array<int, 6> review_paragraph {};
    std::array<int, 6> review_sentence {};
    int essay_subject = 0;
};

// Window A: the matching game of levels 4, 5 and 7, six subjects a round on
// a board of twelve cards.
class Solartz : public MatchingWindowOf<SolartzControls, SolartzRound, SolartzKept> {
  public:
    explicit Solartz(Session& session);

  protected:
    void on_load() override;

  private:
    // Round flow (solartz.cpp).
    bool is_level_7() const;

    // Board (solartz_board.cpp).
    void lay_out_board();
    void fill_cards(int k);
    void make_clue_card(int p, const std::string& text);
    void make_name_title(int p, const std::string& name, const Font& f);
    void card_click(int i, const Control& clicked) override;
    void guide_pointers(int i);
    void judge_pair(int i);
    void reveal_right_pair(int i, int subject);
    void show_name_buttons(int i, int subject);
    void name_click(int j) override;
    bool name_waiting() const;
    void clear_after_name();
    void clear_judged_cards(bool remove_blue, bool empty_captions);
    void clear_judged_pairs();
    int framed_count() const;

    // End-of-round stages and timers (solartz_stages.cpp).
    void timer1_tick() override;
    void timer2_tick() override;
    bool finish_board();
    void continue_click() override;

    // Review screen and essay view (solartz_review.cpp).
    void build_review_screen();
    void open_essay_view(int b) override;
    void close_essay_view() override;
};

} // namespace cosmo
