#pragma once

#include "levels/game_tables.h"
#include "matching/bonus_question.h"
#include "matching/card_board.h"
#include "matching/deal_draws.h"
#include "matching/matching_controls.h"
#include "matching/round_scoring.h"
#include "matching/round_stages.h"
#include "platform/controls.h"
#include "platform/index.h"
#include "platform/speaker_button.h"
#include "session/app_form.h"
#include "session/game_menus.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace cosmo {

// What both matching windows do the same way: the game and round scores, the
// time bonus, the bonus question, the status line, play again and the close
// question. A window adds its board, its deal and its review, and tells this
// class where its controls and scopes are. The window is unloaded and loaded
// again for every round; the scopes are its module state and survive those
// reloads.
// The numbers in which the two matching windows differ.
struct MatchingRules {
    int width_twips;
    int height_twips;
    int card_places; // clickable card places of the board
    PointScheme points;
    TimeBonusRule (*time_rule)(GameType game_type);
    int (*rounds_in_area)(int subject_area);
    bool (*serves_level)(Level level);
    Level first_level; // played when the player record names a level not served here
    // While a chosen name waits to be confirmed, the rest of the board's
    // Timer1 tick waits too.
    bool name_wait_holds_board;
    // A wrong name beeps as well.
    bool beep_on_wrong_name;
    // Cards that leave the board on a timer or with their name keep their
    // titles' captions; only those cleared by the next pick lose them.
    bool timed_clears_keep_titles;
    // "100 Percent Correct!!!" comes in front of the cleared board.
    bool praise_in_front;
};

class MatchingWindow : public AppForm {
  public:
    // Game scope: kept across the rounds of a game; reset when a game starts
    // (round 1), ends, or is abandoned through the menus.
    struct GameScope {
        int total_score = 0;
        DealCursor deal;       // current_category, category_used, used_count, last_round
        int picks_in_pair = 0; // cards picked towards the current pair
    };
    // The part of the round scope both windows share; reset by every load step.
    struct RoundScopeBase {
        int round_score = 0;
        // The pairs found (at the levels that name their pairs: named); it
        // counts on by one when the board is cleared and by one more when
        // the review (or "Game Over") comes, so that it tells how far the
        // round has gone. The rules read the stage and the board.
        int pairs_found = 0;
        int wrong_tries = 0;
        int names_chosen = 0;       // levels 6 and 7: names confirmed
        bool bonus_running = true;  // the time bonus still counts down
        float round_start_time = 0; // seconds since midnight, single precision
        RoundStage stage = RoundStage::board;
        bool game_ends = false; // the review's button leads to the score summary
        CardBoard board;
    };

    const GameScope& game() const { return game_; }

  protected:
    MatchingWindow(Session& session, std::string name, MenuStyle menu_style,
                   const MatchingRules& rules);

    bool on_query_unload(bool by_user) override;
    // Escape closes an open essay view, else asks the close box's question.
    void on_escape() override;
    const MatchingRules& rules() const { return rules_; }

    // Where the window keeps its controls and scopes (MatchingWindowOf).
    virtual MatchingControls& controls() = 0;
    virtual RoundScopeBase& round_base() = 0;
    virtual MatchingKeptState& kept_base() = 0;
    // The bonus question's answer cards and the subjects they show.
    virtual BonusQuestionControls bonus_controls() const = 0;
    virtual std::array<int, 3> answer_subjects() const = 0;
    virtual int bonus_subject() const = 0;

    virtual BoardView board_controls() = 0;

    // What each window paints its own way.
    virtual void open_essay_view(int j) = 0;
    virtual void close_essay_view() = 0;
    // Both cards of a right pair show their subject (levels without names).
    virtual void reveal_right_pair(int first, int second, int subject) = 0;
    // A found pair waits for its name: the name buttons show.
    virtual void ask_for_name(int first, int second, int subject) = 0;
    // The subject of name button j.
    virtual int name_button_subject(int j) const = 0;
    // The right name chosen: the pair shows it, the button j stays green.
    virtual void show_named_pair(int j, const std::string& name) = 0;
    // The timer's part in the review's coming, and the review itself.
    virtual void leave_board() {}
    virtual void build_review() = 0;
    // After Continue, before the review.
    virtual void after_continue() {}
    virtual int reward_home_top() const = 0;

    // The handlers (matching_board.cpp, matching_stages.cpp).
    void card_click(int i);
    void name_click(int j);
    void continue_click();
    void timer1_tick();
    void timer2_tick();

    // The keyboard follows the essay view: it opens with the essay focused
    // (a screen reader reads it) and, closed, gives the focus back to the
    // Essay button that opened it.
    void essay_view_opened(int j);
    void essay_view_closed();

    // The design size, the caption, the menus and the handlers of the
    // controls both windows have.
    void build_frame();
    void wire_handlers(MatchingControls& c);

    bool sound_on() const;
    // The game type of the round, from the program-wide variable.
    GameType game_type() const;
    // Level menu or subject menu: the game so far is dropped.
    void reset_game_from_menu();

    // The load step's start: a level or area the window does not serve (a
    // damaged player record) becomes its first level or the first category
    // rather than a broken board; then the background, the menus' check
    // marks, the area title, the game type, the caption and the instruction.
    void check_level_and_area();
    void show_round_frame();
    // The load step's shared parts: the caption, the status line for the
    // round just counted, a new game's cleared cursor and total at round 1,
    // and the bonus question's labels, placed and filled but hidden.
    void show_level_caption();
    void show_round_status();
    void start_game_at_first_round();
    void set_up_bonus_labels();
    // Centred, the random generator reseeded, the round counted and shown,
    // and a new game started at round 1.
    void count_round();

    void score_right();
    void score_wrong();
    void show_scores();
    void update_time_bonus();
    // Shows the bonus question and announces it after lead (the round's
    // result, when the question follows it at once).
    void show_bonus_question(const std::string& lead = {});
    // "Score N. Total Score M." as the window shows them, for screen readers.
    std::string scores_said();
    // A click on answer card i (4, 5 or 6) while the bonus question shows.
    void bonus_answer(int i);
    // The board is cleared: "100 Percent Correct!!!" with applause for a
    // round without mistakes, else the bonus question; the review's button
    // waits, named for the score summary after the last round.
    void show_round_result(int percent);
    // The levels whose found pairs wait for their names (6 and 7).
    bool naming_level() const;
    // The board of the round starts, with the pair under way the game carries.
    void start_board();
    // The controls follow the board: pointers, and the frames and cards of
    // the places whose state differs from before.
    void paint_pointers();
    void paint_board_changes(const std::vector<CardState>& before, bool empty_titles);
    std::vector<CardState> board_states();
    void set_card_pointer(int p, int pointer);
    // Hides card place p: picture, title, panel and edge.
    void hide_card(int p);
    // A card is chosen while its frame shows the pick.
    bool card_chosen(int p);
    // The review screen's button: the next round, or after the last round
    // the record and the score summary.
    void play_again_click();

    // The essay view's speaker, right of its Go Back button: it reads the
    // essay on show; closing the view stops it.
    void show_essay_speaker(const RichTextBox& view);
    void hide_essay_speaker();

    GameMenus menus_;
    GameScope game_;
    SpeakerButton essay_speaker_;

  private:
    // Level 6 and 7: the chosen name has been on show; its pair goes.
    void confirm_name();
    // The board's part of Timer1: names confirmed, judged pairs cleared,
    // the finished board.
    void board_tick();
    void clear_judged_on_show();
    void finish_board();
    void take_pick_results();

    MatchingRules rules_;
    int essay_opener_ = -1;
};

// A matching window with its controls and scopes: Controls is the window's
// controls struct (card places 4..6 serve the bonus question), Round its round
// scope with the deal, Kept its kept state.
template <typename Controls, typename Round, typename Kept>
class MatchingWindowOf : public MatchingWindow {
  public:
    using RoundScope = Round;
    using KeptScope = Kept;

    const Round& round() const { return round_; }
    const Kept& kept() const { return kept_; }

  protected:
    MatchingWindowOf(Session& session, std::string name, MenuStyle menu_style,
                     const MatchingRules& rules, Controls (*build_controls)(Form&))
        : MatchingWindow(session, std::move(name), menu_style, rules), build_controls_ {
                                                                           build_controls} {}

    void build() override {
        build_frame();
        c_ = build_controls_(*this);
        wire_card_clicks(c_.capsule_title, c_.Image1, rules().card_places,
                         [this](int i) { card_click(i); });
        for (std::size_t i = 0; i < c_.Shape1.size(); ++i) {
            auto chosen = [this, i] { return card_chosen(static_cast<int>(i)); };
            c_.capsule_title[i]->is_chosen = chosen;
            c_.Image1[i]->is_chosen = chosen;
        }
        wire_indexed_clicks(c_.correct_choice, [this](int j) { name_click(j); });
        wire_indexed_clicks(c_.command_facts, [this](int j) {
            open_essay_view(j);
            essay_view_opened(j);
        });
        wire_handlers(c_);
    }

    // The load step's start, with the round scope cleared.
    void begin_load() {
        check_level_and_area();
        round_ = Round {};
        show_round_frame();
    }

    MatchingControls& controls() override { return c_; }
    BoardView board_controls() override { return board_view(c_); }
    RoundScopeBase& round_base() override { return round_; }
    MatchingKeptState& kept_base() override { return kept_; }
    BonusQuestionControls bonus_controls() const override { return bonus_question_controls(c_); }
    std::array<int, 3> answer_subjects() const override { return bonus_subjects(round_.deal); }
    int bonus_subject() const override { return round_.deal.zany_subject; }

    Controls c_;
    Round round_;
    Kept kept_;

  private:
    Controls (*build_controls_)(Form&);
};

} // namespace cosmo
