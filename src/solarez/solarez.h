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
    void reveal_right_pair(int first, int second, int subject) override;
    void ask_for_name(int first, int second, int subject) override;
    int name_button_subject(int j) const override;
    void show_named_pair(int j, const std::string& name) override;

    // The way to the review (solarez_stages.cpp).
    void leave_board() override;
    void after_continue() override;
    int reward_home_top() const override;

    // Review screen (solarez_review.cpp).
    void build_review() override;
    void build_review_columns();
    void build_review_rows();
    void open_essay_view(int j) override;
    void close_essay_view() override;
};

} // namespace cosmo
