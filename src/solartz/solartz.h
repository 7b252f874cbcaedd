#pragma once

#include "matching/bonus_question.h"
#include "session/app_form.h"
#include "session/game_menus.h"
#include "solartz/six_deal.h"
#include "solartz/solartz_controls.h"

#include <array>
#include <string>

namespace cosmo {

// Window A: the matching game of levels 4, 5 and 7, six subjects a round on
// a board of twelve cards. The window is unloaded and loaded again for every
// round; the members below are its module state and survive those reloads.
class Solartz : public AppForm {
  public:
    explicit Solartz(Session& session);

    // Game scope: kept across the rounds of a game; reset when a game starts
    // (round 1), ends, or is abandoned through the menus.
    struct GameScope {
        int total_score = 0;
        DealCursor deal;       // current_category, category_used, used_count, last_round
        int picks_in_pair = 0; // cards picked towards the current pair
    };
    // Round scope: reset by every load step.
    struct RoundScope {
        int round_score = 0;
        int pairs_found = 0; // the end-of-round stages set it to 7, then 8
        int wrong_tries = 0;
        int names_chosen = 0; // level 7: names confirmed and their pair cleared
        int bonus_running = -1;
        float round_start_time = 0; // seconds since midnight, single precision
        int first_pick_pos = 0;
        int reward_top = 0;
        SixDeal deal; // subjects, positions, clues and zany_subject
    };
    // Kept: never reset, only overwritten.
    struct KeptScope : MatchingKeptState {
        int choice_group = 1;
        std::array<int, 6> review_paragraph {};
        std::array<int, 6> review_sentence {};
        int essay_subject = 0;
    };

    const GameScope& game() const { return game_; }
    const RoundScope& round() const { return round_; }
    const KeptScope& kept() const { return kept_; }

  protected:
    void build() override;
    void on_load() override;
    bool on_query_unload(bool by_user) override;

  private:
    // Round flow (solartz.cpp).
    void reset_game_from_menu();
    void show_round_status();
    void set_up_bonus_labels();
    void play_again_click();
    bool sound_on() const;
    bool is_level_7() const;

    // Board (solartz_board.cpp).
    void lay_out_board();
    void fill_cards(int k);
    void make_clue_card(int p, const std::string& text);
    void make_name_title(int p, const std::string& name, const Font& f);
    void card_click(int i, const Control& clicked);
    void guide_pointers(int i);
    void judge_pair(int i);
    void reveal_right_pair(int i, int subject);
    void show_name_buttons(int i, int subject);
    void name_click(int j);
    bool name_waiting() const;
    void clear_after_name();
    void clear_judged_cards(bool remove_blue, bool empty_captions);
    void clear_judged_pairs();
    int framed_count() const;
    void set_card_pointer(int p, int pointer);
    void set_all_card_pointers(int pointer);
    void hide_card(int p);

    // Scoring, time bonus and the bonus question (solartz_scoring.cpp).
    void score_right();
    void score_wrong();
    void show_scores();
    void update_time_bonus();
    void show_bonus_question();
    void bonus_answer(int i);

    // End-of-round stages and timers (solartz_stages.cpp).
    void timer1_tick();
    void timer2_tick();
    bool finish_board();
    void continue_click();

    // Review screen and essay view (solartz_review.cpp).
    void build_review_screen();
    void open_essay_view(int b);
    void close_essay_view();

    GameMenus menus_;
    SolartzControls c_;
    GameScope game_;
    RoundScope round_;
    KeptScope kept_;
};

} // namespace cosmo
