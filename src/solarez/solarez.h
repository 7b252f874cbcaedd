#pragma once

#include "matching/bonus_question.h"
#include "session/app_form.h"
#include "session/game_menus.h"
#include "solarez/round_deal.h"
#include "solarez/solarez_controls.h"

#include <string>

namespace cosmo {

// Window B: the matching game of levels 1, 2, 3 and 6, three subjects a
// round. The window is unloaded and loaded again for every round; the
// members below are its module state and survive those reloads.
class Solarez : public AppForm {
  public:
    explicit Solarez(Session& session);

    // Game scope: kept across the rounds of a game; reset when a game starts
    // (round 1), ends, or is abandoned through the menus.
    struct GameScope {
        int total_score = 0;
        DealCursor deal;       // the dealing cursors, with last_round
        int picks_in_pair = 0; // cards picked towards the current pair
    };
    // Round scope: reset by every load step.
    struct RoundScope {
        int round_score = 0;
        int pairs_found = 0; // the end-of-round stages set it to 4, then 5
        int wrong_tries = 0;
        int names_chosen = 0; // level 6: names confirmed
        int bonus_running = -1;
        float round_start_time = 0; // seconds since midnight, single precision
        int first_pick_pos = 0;
        RoundDeal deal; // subjects, positions, clues and zany_subject
    };
    // Kept: never reset, only overwritten.
    struct KeptScope : MatchingKeptState {};

    const GameScope& game() const { return game_; }
    const RoundScope& round() const { return round_; }
    const KeptScope& kept() const { return kept_; }

  protected:
    void build() override;
    void on_load() override;
    bool on_query_unload(bool by_user) override;

  private:
    // Round flow (solarez.cpp).
    void reset_game_from_menu();
    void place_status_line();
    void play_again_click();
    bool sound_on() const;

    // Board (solarez_board.cpp).
    void set_up_board();
    void fill_cards();
    void make_text_card(int p, const std::string& text);
    void card_click(int i, const Control& clicked);
    void judge_pair(int f, int i);
    void reveal_right_pair(int f, int i, int subject);
    void show_name_buttons(int f, int i, int subject);
    void name_click(int j);
    void confirm_name();
    void clear_judged_pair(bool remove_blue);
    void count_pair_display(bool remove_blue);
    int framed_count() const;
    void set_card_pointer(int p, int pointer);
    void set_all_card_pointers(int pointer);
    bool is_level_6() const;

    // Scoring.
    void score_right();
    void score_wrong();
    void show_scores();

    // End-of-round stages and timers (solarez_stages.cpp).
    void timer1_tick();
    void timer2_tick();
    void finish_board();
    void update_time_bonus();
    void show_bonus_question();
    void bonus_answer(int i);
    void continue_click();
    void hide_card(int p);

    // Review screen (solarez_review.cpp).
    void build_review();
    void build_review_columns();
    void build_review_rows();
    void open_essay_view(int j);
    void close_essay_view();

    GameMenus menus_;
    SolarezControls c_;
    GameScope game_;
    RoundScope round_;
    KeptScope kept_;
};

} // namespace cosmo
