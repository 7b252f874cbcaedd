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
    // Board (solartz_board.cpp).
    void lay_out_board();
    void fill_cards(int k);
    void make_clue_card(int p, const std::string& text);
    void make_name_title(int p, const std::string& name, const Font& f);
    void reveal_right_pair(int first, int second, int subject) override;
    void ask_for_name(int first, int second, int subject) override;
    int name_button_subject(int j) const override;
    void show_named_pair(int j, const std::string& name) override;
    int reward_home_top() const override;

    // Review screen and essay view (solartz_review.cpp).
    void build_review() override;
    void open_essay_view(int b) override;
    void close_essay_view() override;
};

} // namespace cosmo
