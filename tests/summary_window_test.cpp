#include "app/app.h"
#include "content/catalogue.h"
#include "platform/control_reading.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "players/show_scores_form.h"
#include "records/player_file.h"
#include "session/navigation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace cosmo {
namespace {

namespace fs = std::filesystem;

// A headless host that lets a test act in the middle of a pause, as a player
// would while the promotion is on show.
class PausingHost : public HeadlessHost {
  public:
    std::function<void()> during_pause;
    int pauses = 0;
    void pause(double seconds) override {
        ++pauses;
        if (during_pause) during_pause();
        HeadlessHost::pause(seconds);
    }
};

struct Record {
    const char* name;
    int level;
    int subject;
    int score;
};

// The game with the score summary about to open: a player file in a fresh
// working folder and the program-wide variables an activity window leaves.
class Summary {
  public:
    Summary() {
        static std::atomic<int> serial {0};
        folder_ = fs::temp_directory_path() / ("cosmolark-summary-" + std::to_string(::getpid()) +
                                               "-" + std::to_string(++serial));
        fs::create_directories(folder_);
        old_dir_ = fs::current_path();
        fs::current_path(folder_);
        host.attach(desktop);
        load_category_tables(app.state.catalogue);
        load_catalogue(app.state.catalogue,
                       std::string {COSMOLARK_CONTENT_DIR} + "/solar4z_numb.txt");
        ProgramState& s = app.state;
        s.player_name = "Ann Lee";
        s.player_first_name = "Ann";
        s.current_level = 1;
        s.current_subject = 1;
        s.subject_area_title = "The Nine Planets";
        s.sound_on = -1;
        s.leaving_by_program = -1;
    }
    ~Summary() {
        fs::current_path(old_dir_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    void write_file(const std::string& text) {
        std::ofstream out(folder_ / "cosmolark.txt", std::ios::binary | std::ios::trunc);
        out << text;
    }
    void write_records(const std::vector<Record>& records) {
        std::string text;
        for (const Record& r : records)
            text += "\"" + std::string {r.name} + "\",\"01-15-2027\"," + std::to_string(r.level) +
                    "," + std::to_string(r.subject) + "," + std::to_string(r.score) + "\r\n";
        write_file(text);
    }
    // Ann's games at the current level and area, in order; the last is this game.
    void play(const std::vector<int>& scores) {
        std::vector<Record> records;
        for (int score : scores)
            records.push_back(
                {"Ann Lee", app.state.current_level.number(), app.state.current_subject, score});
        write_records(records);
        app.state.game_score = scores.empty() ? 0 : scores.back();
        open();
    }
    void open() {
        Desktop::EventScope scope {desktop};
        form().load();
    }

    ShowScoresForm& form() { return *app.show_scores_form; }
    bool loaded(const char* window) {
        Form* f = desktop.find_form(window);
        return f && f->loaded();
    }
    Control& control(const char* name, int index = -1) {
        Control* c = form().find(name, index);
        if (!c) throw std::runtime_error(std::string {"no control "} + name);
        return *c;
    }
    std::string caption(const char* name, int index = -1) {
        return static_cast<Label&>(control(name, index)).caption();
    }
    bool visible(const char* name, int index = -1) { return control(name, index).visible(); }
    void click(const char* name) {
        Desktop::EventScope scope {desktop};
        control(name).click();
    }
    void menu(const char* name, int index = -1) {
        Desktop::EventScope scope {desktop};
        control(name, index).click();
    }
    // The ranks of a ladder (0 this game, 1 recent average) whose label is hidden.
    std::set<int> hidden_ranks(int ladder) {
        std::set<int> hidden;
        for (int k = 0; k < 8; ++k) {
            bool label = control("rank_name_label", 8 * ladder + k).visible();
            bool shadow = control("rank_name_background", 8 * ladder + k).visible();
            EXPECT_EQ(label, shadow) << "rank " << k;
            if (!label) hidden.insert(k);
        }
        return hidden;
    }

    PausingHost host;
    Desktop desktop {host};
    App app {desktop};

  private:
    fs::path folder_;
    fs::path old_dir_;
};

TEST(ScoreSummary, FirstGameShowsScoreAndBestAndHidesTheAveragePanels) {
    Summary t;
    t.play({105});
    EXPECT_TRUE(t.form().visible());
    EXPECT_EQ(t.caption("player_score"), " 105");
    EXPECT_EQ(t.caption("player_highest_score"), " 105");
    EXPECT_EQ(t.caption("high_scores_label"), "Your Highest Scores:   105   ");
    EXPECT_EQ(t.caption("your_last_10_game_label"), "Your last  1 Game");
    EXPECT_EQ(t.caption("rank_for_10_label"), "For Your Last  1 Games");
    EXPECT_FALSE(t.visible("last_panel"));
    EXPECT_FALSE(t.visible("your_last_10_game_container"));
    for (const char* inside : {"your_last_10_game_label", "your_last_10_game_black",
                               "average_label", "player_average_score", "rank_for_10_label"})
        EXPECT_FALSE(t.visible(inside)) << inside;
    EXPECT_TRUE(t.visible("middle_panel"));
    EXPECT_EQ(t.host.take_sounds(), std::vector<std::string> {"5applaus.wav"});
}

TEST(ScoreSummary, LoadStepSetsCaptionMenusAndWindowPlace) {
    Summary t;
    t.app.state.current_level = 3;
    t.app.state.current_subject = 1;
    t.play({105});
    const std::string b10(10, ' ');
    EXPECT_EQ(t.form().caption(), " Cosmolark " + b10 + "Level 3" + b10 + "The Nine Planets" +
                                      std::string(9, ' ') + "Review Screen");
    EXPECT_EQ(t.form().picture(), "galaxy4.bmp");
    EXPECT_EQ(t.caption("level_number_label"), " LEVEL 3");
    EXPECT_EQ(t.caption("level_number_black"), " LEVEL 3");
    EXPECT_EQ(t.app.state.leaving_by_program, 0);
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(static_cast<MenuItem&>(t.control("level_menu", j)).checked(), j == 4) << j;
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(static_cast<MenuItem&>(t.control("subject_menu", j)).checked(), j == 1) << j;
    EXPECT_TRUE(static_cast<MenuItem&>(t.control("sound_control_menu", 0)).checked());
    EXPECT_FALSE(static_cast<MenuItem&>(t.control("sound_control_menu", 1)).checked());
    // Centred, 200 twips above the middle of the 800 x 600 screen.
    EXPECT_EQ(t.form().left(), (12000 - t.form().width()) / 2);
    EXPECT_EQ(t.form().top(), (9000 - t.form().height()) / 2 - 200);
    EXPECT_EQ(t.control("PLAY_AGAIN_COMMAND").mouse_pointer(), pointer_custom);
    EXPECT_EQ(t.control("play_next_level_command").mouse_pointer(), pointer_custom);
    auto& hand = static_cast<Image&>(t.control("hand_icon_image"));
    EXPECT_EQ(hand.picture(), "hand.png");
    EXPECT_FALSE(hand.visible());
}

TEST(ScoreSummary, SecondGameAveragesTwoScoresHalfToEven) {
    struct Case {
        int first, second;
        const char* average;
    };
    for (const Case& c : {Case {100, 95, " 98"}, Case {100, 93, " 96"}}) {
        Summary t;
        t.play({c.first, c.second});
        EXPECT_EQ(t.caption("player_average_score"), c.average);
        EXPECT_EQ(t.caption("player_average_score_black"), c.average);
        EXPECT_EQ(t.caption("your_last_10_game_label"), "Your last  2 Game");
        EXPECT_EQ(t.caption("your_last_10_game_black"), "Your last  2 Game");
        EXPECT_EQ(t.caption("rank_for_10_label"), "For Your Last  2 Games");
        EXPECT_EQ(t.caption("player_highest_score"), " 100");
        EXPECT_TRUE(t.visible("last_panel"));
        EXPECT_TRUE(t.visible("your_last_10_game_container"));
        EXPECT_TRUE(t.visible("player_average_score"));
    }
}

// Games 2..11 average 99 ("Advanced Learner"), games 3..12 average 101
// ("Junior Scientist"): only the right two windows of ten give a promotion.
TEST(ScoreSummary, TwelfthGameAveragesGamesThreeToTwelveAgainstTwoToEleven) {
    Summary t;
    t.play({130, 90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 110});
    EXPECT_EQ(t.caption("player_average_score"), " 101");
    EXPECT_EQ(t.caption("your_last_10_game_label"), "Your last  10 Game");
    EXPECT_EQ(t.caption("player_highest_score"), " 130");
    EXPECT_EQ(t.caption("high_scores_label"), "Your Highest Scores:   130    110    100    100 "
                                              "   100    100    100    100    100    100   ");
    EXPECT_EQ(t.caption("old_rank_label"), "Your old rank was Advanced Learner.");
    EXPECT_EQ(t.caption("new_rank_label"), "Your new rank is Junior Scientist.");
}

TEST(ScoreSummary, OnlyThisPlayersRecordsOfThisLevelAndAreaCount) {
    Summary t;
    t.write_records({{"Ann Lee", 1, 1, 100},
                     {"Bob", 1, 1, 50},
                     {"Ann Lee", 2, 1, 10},
                     {"Ann Lee", 1, 0, 20},
                     {"Ann Lee", -1, 1, 90},
                     {"ann lee", 1, 1, 5},
                     {"Ann", 1, 1, 7},
                     {"Ann Lee", 1, 1, 96}});
    t.app.state.game_score = 96;
    t.open();
    EXPECT_EQ(t.caption("high_scores_label"), "Your Highest Scores:   100    96   ");
    EXPECT_EQ(t.caption("player_average_score"), " 98");
    EXPECT_EQ(t.caption("your_last_10_game_label"), "Your last  2 Game");
}

TEST(ScoreSummary, IqTestAfterALevelOneGameIsItsOwnFirstGame) {
    Summary t;
    t.write_records({{"Ann Lee", 1, 1, 100}, {"Ann Lee", 1, 1, 110}, {"Ann Lee", -1, 1, 85}});
    t.app.state.current_level = -1;
    t.app.state.game_score = 85;
    t.open();
    EXPECT_EQ(t.caption("high_scores_label"), "Your Highest Scores:   85   ");
    EXPECT_EQ(t.caption("level_number_label"), " IQ Game");
    EXPECT_FALSE(t.visible("last_panel"));
    EXPECT_EQ(t.form().caption(), " Cosmolark " + std::string(7, ' ') + "IQ Game " +
                                      std::string(10, ' ') + "The Nine Planets" +
                                      std::string(9, ' ') + "Review Screen");
}

TEST(ScoreSummary, IqTestLaddersReadTheIqCaptions) {
    Summary t;
    t.app.state.current_level = -1;
    t.play({95});
    const char* iq[] = {" 20 Learner",    " 40 Master Learner",    "  60 Junior Scientist",
                        "  70 Scientist", "  80 Master Scientist", "  90 Rocket Scientist",
                        "  98 Einstein"};
    EXPECT_EQ(t.caption("rank_name_label", 0), "  0   Novice");
    EXPECT_EQ(t.caption("rank_name_label", 8), " 0   Novice");
    EXPECT_EQ(t.caption("rank_name_background", 8), " 0   Novice");
    for (int k = 1; k < 8; ++k) {
        for (int i : {k, 8 + k}) {
            EXPECT_EQ(t.caption("rank_name_label", i), iq[k - 1]) << i;
            EXPECT_EQ(t.caption("rank_name_background", i), iq[k - 1]) << i;
        }
    }
}

TEST(ScoreSummary, RanksOfIqResultsAndOfAGameScoreOf95) {
    struct Case {
        int level;
        int score;
        int rank;
        const char* ladder_caption;
    };
    const Case cases[] = {
        {-1, 95, 6, "  90 Rocket Scientist"},
        {-1, 100, 7, "  98 Einstein"},
        // Rank 2 is "Advanced Learner", though its rung reads "Master Learner".
        {1, 95, 2, "  90   Master Learner"},
    };
    for (const Case& c : cases) {
        Summary t;
        t.app.state.current_level = c.level;
        t.play({c.score, c.score});
        EXPECT_EQ(t.form().game_rank(), c.rank) << c.score;
        EXPECT_EQ(t.form().average_rank(), c.rank) << c.score;
        EXPECT_EQ(t.caption("rank_name_label", c.rank), c.ladder_caption);
        // Once the gap has climbed, the rank reached blinks.
        t.host.advance(500 * (c.rank + 1));
        const bool odd = (c.rank + 1) % 2 == 1;
        EXPECT_EQ(t.visible("rank_name_label", c.rank), odd) << c.score;
        t.host.advance(500);
        EXPECT_EQ(t.visible("rank_name_label", c.rank), !odd) << c.score;
    }
}

// Games 1..10 average 99, games 2..11 average 101.
const std::vector<int> promoting_games {90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 110};

TEST(ScoreSummary, PromotionAnnouncesTheNewRankForTenSeconds) {
    Summary t;
    bool shown_in_pause = false;
    std::vector<std::string> sounds_before_pause;
    std::string congratulations;
    int z_of_panel = 0;
    bool buttons_in_pause = true;
    t.host.during_pause = [&] {
        shown_in_pause = t.visible("Promotion_screen_container") && t.visible("Image5") &&
                         t.visible("good_work_label");
        congratulations = t.caption("congratulations_label");
        sounds_before_pause = t.host.take_sounds();
        z_of_panel = t.control("Promotion_screen_container").z();
        buttons_in_pause = t.visible("PLAY_AGAIN_COMMAND") || t.visible("play_next_level_command");
    };
    t.play(promoting_games);

    EXPECT_TRUE(shown_in_pause);
    EXPECT_EQ(congratulations, "Congratulations, Ann!!!!");
    EXPECT_EQ(t.caption("promotion_label"), "You've been promoted...");
    EXPECT_EQ(t.caption("old_rank_label"), "Your old rank was Advanced Learner.");
    EXPECT_EQ(t.caption("new_rank_label"), "Your new rank is Junior Scientist.");
    EXPECT_EQ(t.caption("good_work_label"), "Keep up the good work!!!");
    // Applause on opening, and again for the promotion.
    EXPECT_EQ(sounds_before_pause, (std::vector<std::string> {"5applaus.wav", "5applaus.wav"}));
    // The panel covers the window, buttons included.
    EXPECT_GT(z_of_panel, t.control("PLAY_AGAIN_COMMAND").z());
    EXPECT_FALSE(buttons_in_pause);

    // Ten seconds went by with the animation running, then the panel went.
    EXPECT_EQ(t.host.now_ms(), 10000);
    EXPECT_EQ(t.form().game_rank_tick(), 20);
    EXPECT_EQ(t.form().average_rank_tick(), 20);
    EXPECT_FALSE(t.visible("Promotion_screen_container"));
    EXPECT_FALSE(t.visible("congratulations_label"));
    EXPECT_TRUE(t.visible("PLAY_AGAIN_COMMAND"));
    EXPECT_TRUE(t.visible("play_next_level_command"));
    EXPECT_TRUE(static_cast<Timer&>(t.control("Timer1")).running());
}

TEST(ScoreSummary, PromotionPanelSitsAtTheTopLeftCornerInFrontOfAll) {
    Summary t;
    t.play({100});
    const Control& panel = t.control("Promotion_screen_container");
    EXPECT_EQ(panel.left(), -1);
    EXPECT_EQ(panel.top(), -18);
    EXPECT_FALSE(panel.visible());
    int others = 0;
    for (const auto& c : t.form().controls())
        if (c.get() != &panel && c->kind() != ControlKind::menu_item &&
            c->kind() != ControlKind::timer)
            others = std::max(others, c->z());
    // The frame and then each member on it were brought to the front.
    EXPECT_GT(panel.z(), t.control("high_scores_label").z());
    EXPECT_GT(t.control("congratulations_label").z(), panel.z());
    EXPECT_EQ(t.control("good_work_label").z(), others);
}

TEST(ScoreSummary, PromotionWithSoundOffIsSilentButStillPauses) {
    Summary t;
    t.app.state.sound_on = 0;
    t.play(promoting_games);
    EXPECT_TRUE(t.host.take_sounds().empty());
    EXPECT_EQ(t.host.pauses, 1);
    EXPECT_TRUE(static_cast<MenuItem&>(t.control("sound_control_menu", 1)).checked());
}

TEST(ScoreSummary, NoPromotionWithinARankOrWithoutElevenGames) {
    struct Case {
        const char* what;
        std::vector<int> scores;
    };
    const Case cases[] = {
        // 103 then 108: both "Junior Scientist".
        {"rise within a rank", {98, 100, 100, 100, 100, 100, 100, 100, 100, 132, 148}},
        {"ten games", {90, 90, 90, 90, 90, 90, 90, 90, 90, 130}},
        {"falling", {110, 100, 100, 100, 100, 100, 100, 100, 100, 100, 90}},
    };
    for (const Case& c : cases) {
        Summary t;
        t.play(c.scores);
        EXPECT_EQ(t.host.pauses, 0) << c.what;
        EXPECT_EQ(t.host.now_ms(), 0) << c.what;
        EXPECT_EQ(t.host.take_sounds(), std::vector<std::string> {"5applaus.wav"}) << c.what;
        EXPECT_FALSE(t.visible("Promotion_screen_container")) << c.what;
    }
}

TEST(ScoreSummary, TheAveragesOfTheRiseWithinARankAre103And108) {
    Summary t;
    t.play({98, 100, 100, 100, 100, 100, 100, 100, 100, 132, 148});
    EXPECT_EQ(t.caption("player_average_score"), " 108");
    EXPECT_EQ(t.form().average_rank(), 3);
}

TEST(ScoreSummary, LaddersAnimateEveryHalfSecond) {
    Summary t;
    // This game ranks 0 (Novice), the last two games average 103 (rank 3).
    t.play({155, 50});
    ASSERT_EQ(t.form().game_rank(), 0);
    ASSERT_EQ(t.form().average_rank(), 3);
    const std::vector<std::set<int>> rank0 {{}, {0}, {}, {0}, {}, {0}};
    const std::vector<std::set<int>> rank3 {{0}, {1}, {2}, {3}, {}, {3}};
    EXPECT_TRUE(t.hidden_ranks(0).empty());
    EXPECT_TRUE(t.hidden_ranks(1).empty());
    for (std::size_t tick = 0; tick < rank0.size(); ++tick) {
        t.host.advance(499);
        EXPECT_EQ(t.form().game_rank_tick(), static_cast<int>(tick)) << "before tick " << tick + 1;
        t.host.advance(1);
        EXPECT_EQ(t.hidden_ranks(0), rank0[tick]) << "tick " << tick + 1;
        EXPECT_EQ(t.hidden_ranks(1), rank3[tick]) << "tick " << tick + 1;
    }
}

TEST(ScoreSummary, HiddenAverageLadderStaysOutOfSightWhileItsTicksRun) {
    Summary t;
    t.play({105});
    t.host.advance(3000);
    EXPECT_EQ(t.form().average_rank_tick(), 6);
    EXPECT_EQ(t.hidden_ranks(1), (std::set<int> {0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(t.hidden_ranks(0), std::set<int> {3});
}

TEST(ScoreSummary, ShortScoresMoveRightAndTheShadowsFollow) {
    struct Case {
        int score;
        bool moved;
    };
    for (const Case& c : {Case {1240, false}, Case {98, true}, Case {-16, true}, Case {999, true},
                          Case {1000, false}}) {
        Summary t;
        t.play({c.score, c.score});
        for (const char* name : {"player_score", "player_highest_score", "player_average_score"}) {
            const Control& label = t.control(name);
            const Control& black = t.control((std::string {name} + "_black").c_str());
            if (c.moved)
                EXPECT_EQ(label.left(), 127) << name << " " << c.score;
            else
                EXPECT_LT(label.left(), 127) << name << " " << c.score;
            EXPECT_EQ(black.left(), label.left() + 1) << name;
            EXPECT_EQ(black.top(), label.top() + 1) << name;
            EXPECT_EQ(static_cast<const Label&>(black).caption(),
                      static_cast<const Label&>(label).caption());
        }
        EXPECT_EQ(t.caption("player_score"), (c.score < 0 ? "" : " ") + std::to_string(c.score));
    }
}

TEST(ScoreSummary, LadderShadowsLieOnePixelRightAndBelow) {
    Summary t;
    t.play({100, 100});
    for (int i = 0; i < 16; ++i) {
        const Control& label = t.control("rank_name_label", i);
        const Control& shadow = t.control("rank_name_background", i);
        EXPECT_EQ(shadow.left(), label.left() + 1) << i;
        EXPECT_EQ(shadow.top(), label.top() + 1) << i;
    }
}

TEST(ScoreSummary, NextLevelButtonOpensTheFollowingLevel) {
    struct Case {
        int level;
        bool offered;
        const char* window;
    };
    const Case cases[] = {{3, true, "solartz"}, {6, true, "solartz"}, {1, true, "solarez"},
                          {5, true, "solarez"}, {7, false, ""},       {-1, false, ""}};
    for (const Case& c : cases) {
        Summary t;
        t.app.state.current_level = c.level;
        t.play({100});
        EXPECT_EQ(t.visible("play_next_level_command"), c.offered) << c.level;
        t.click("play_next_level_command");
        if (c.offered) {
            EXPECT_EQ(t.app.state.current_level, c.level + 1);
            EXPECT_FALSE(t.form().loaded());
            EXPECT_TRUE(window_for_level(t.app, c.level + 1).loaded()) << c.level;
            EXPECT_EQ(window_for_level(t.app, c.level + 1).name(), c.window);
        } else {
            // A hidden button cannot be pressed.
            EXPECT_EQ(t.app.state.current_level, c.level);
            EXPECT_TRUE(t.form().loaded());
        }
        EXPECT_TRUE(t.host.take_messages().empty()) << "no quit question";
    }
}

TEST(ScoreSummary, PlayAgainReopensTheSameLevelWithoutAsking) {
    Summary t;
    t.app.state.current_level = 3;
    t.play({100});
    t.click("PLAY_AGAIN_COMMAND");
    EXPECT_FALSE(t.form().loaded());
    EXPECT_EQ(t.app.state.current_level, 3);
    EXPECT_TRUE(t.loaded("solarez"));
    EXPECT_TRUE(t.host.take_messages().empty());
}

TEST(ScoreSummary, SubjectAreaMenuAfterTheIqTestReopensTheIqTest) {
    Summary t;
    t.app.state.current_level = -1;
    t.play({80});
    t.menu("subject_menu", 3);
    EXPECT_FALSE(t.form().loaded());
    EXPECT_EQ(t.app.state.current_subject, 3);
    EXPECT_EQ(t.app.state.current_level, -1);
    EXPECT_TRUE(t.loaded("solar_iq"));
}

TEST(ScoreSummary, ExitLeavesTheSummaryOpenBehindTheGoodbyeWindow) {
    Summary t;
    t.play({100});
    t.host.queue_answer(answer_yes);
    t.menu("Exit_menu");
    EXPECT_TRUE(t.loaded("Good_bye_form"));
    EXPECT_TRUE(t.form().loaded());
    auto messages = t.host.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.prompt, "Are You Sure You Want To Quit?");
    // Closing the goodbye window with its close box gives the summary back.
    {
        Desktop::EventScope scope {t.desktop};
        t.desktop.find_form("Good_bye_form")->close_by_user();
    }
    EXPECT_FALSE(t.loaded("Good_bye_form"));
    EXPECT_TRUE(t.form().visible());
    t.host.advance(500);
    EXPECT_EQ(t.form().game_rank_tick(), 1);
}

TEST(ScoreSummary, CloseBoxAsksAndNoKeepsTheWindow) {
    Summary t;
    t.play({100});
    t.host.queue_answer(answer_no);
    {
        Desktop::EventScope scope {t.desktop};
        EXPECT_FALSE(t.form().close_by_user());
    }
    EXPECT_TRUE(t.form().loaded());
    EXPECT_EQ(t.host.take_messages().size(), 1u);
    // The animation goes on.
    t.host.advance(500);
    EXPECT_EQ(t.form().game_rank_tick(), 1);
}

TEST(ScoreSummary, LeavingDuringThePromotionPauseIsSafe) {
    Summary t;
    // The panel covers the buttons while it shows; the menu bar stays in reach.
    t.host.during_pause = [&] { t.menu("level_menu", 3); };
    t.play(promoting_games);
    EXPECT_FALSE(t.form().loaded());
    EXPECT_EQ(t.app.state.current_level, 2);
    EXPECT_TRUE(t.loaded("solarez"));
}

TEST(ScoreSummary, NoRecordAtAllShowsTheEmptyFigures) {
    Summary t;
    t.app.state.game_score = 0;
    t.open(); // no player file in the folder
    EXPECT_TRUE(t.form().visible());
    EXPECT_EQ(t.caption("player_highest_score"), "-100");
    EXPECT_EQ(t.caption("your_last_10_game_label"), "Your last  0 Game");
    EXPECT_EQ(t.caption("player_average_score"), " 0");
    EXPECT_EQ(t.caption("high_scores_label"), "Your Highest Scores:  ");
    EXPECT_TRUE(t.visible("last_panel"));
    t.host.advance(1000);
    EXPECT_EQ(t.form().game_rank_tick(), 2);
}

// A game the player file could not take: the summary shows this game's score
// among the earlier ones, never -100 or a count of 0, and says why it was not saved.
TEST(ScoreSummary, AGameThatCouldNotBeSavedStillCountsAndSaysSo) {
    struct Case {
        const char* name;
        bool earlier_game; // one game of this level was saved before
        std::function<void(const fs::path&)> block;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder in its place", false,
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         "a folder stands where the player file belongs"},
        {"a link in its place (not read either)", false,
         [](const fs::path& file) {
             fs::rename(file, file.string() + ".real");
             fs::create_symlink(file.string() + ".real", file);
         },
         "the player file is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary t;
        t.write_records(c.earlier_game ? std::vector<Record> {{"Ann Lee", 1, 1, 90}}
                                       : std::vector<Record> {});
        c.block(fs::current_path() / "cosmolark.txt");
        t.app.state.game_score = 104;
        t.host.queue_answer(1); // the start-up box that says scores cannot be written
        {
            Desktop::EventScope scope {t.desktop};
            EXPECT_FALSE(append_score_record(t.app.state, t.desktop));
        }
        t.open();
        EXPECT_EQ(t.caption("player_score"), " 104");
        EXPECT_EQ(t.caption("player_highest_score"), " 104");
        EXPECT_EQ(t.caption("your_last_10_game_label"),
                  c.earlier_game ? "Your last  2 Game" : "Your last  1 Game");
        EXPECT_TRUE(t.visible("unsaved_game_label"));
        EXPECT_EQ(t.caption("unsaved_game_label"),
                  std::string {"This game was not saved: "} + c.reason + ".");
    }
}

TEST(ScoreSummary, AnUnsavedGameJoinsTheSavedOnes) {
    Summary t;
    t.write_records({{"Ann Lee", 1, 1, 90}, {"Ann Lee", 1, 1, 80}});
    t.app.state.unsaved_game_reason = "the disk is full or the player file has reached its size "
                                      "limit";
    t.app.state.game_score = 110;
    t.open();
    EXPECT_EQ(t.caption("player_score"), " 110");
    EXPECT_EQ(t.caption("player_highest_score"), " 110");
    EXPECT_EQ(t.caption("your_last_10_game_label"), "Your last  3 Game");
    EXPECT_EQ(t.caption("player_average_score"), " 93");
}

// While the progress chart covers the summary, a screen reader reads the
// chart's panel, not the summary's labels beneath it; closed, they are back.
TEST(ScoreSummary, APanelHidesWhatItCoversFromTheScreenReader) {
    Summary t;
    t.play({90, 95, 104});
    auto read_names = [&t] {
        std::set<std::string> names;
        for (const Control* c : readable_painted_controls(t.form()))
            names.insert(c->name());
        return names;
    };
    ASSERT_TRUE(read_names().count("player_score"));
    t.click("progress_chart_command");
    ASSERT_TRUE(t.visible("close_aid_command"));
    std::set<std::string> under = read_names();
    EXPECT_TRUE(under.count("aid_title_label"));
    for (const char* covered : {"player_score", "rank_name_label", "high_scores_label"})
        EXPECT_FALSE(under.count(covered)) << covered;
    t.click("close_aid_command");
    EXPECT_TRUE(read_names().count("player_score"));
    // The keyboard comes back to the summary too.
    EXPECT_NE(t.form().focused(), nullptr);
}

TEST(ScoreSummary, ASavedGameSaysNothingAboutSaving) {
    Summary t;
    t.play({105});
    EXPECT_FALSE(t.visible("unsaved_game_label"));
}

TEST(ScoreSummary, DamagedRecordsAndOutOfRangeScoresDoNotHarm) {
    Summary t;
    t.write_file("\"Ann Lee\",\"01-15-2027\",1,1,99999\r\n"
                 "garbage\r\n"
                 "\"Ann Lee\",\"01-15-2027\",1,1\r\n"
                 "\"Ann Lee\",\"01-15-2027\",1,1,\"x\"\r\n"
                 "\"Ann Lee\",\"01-15-2027\",1,1,100\r\n"
                 "\"Ann Lee\",\"01-15-2027\",1,1,-32768\r\n"
                 "\"Ann Lee\",\"01-15-2027\",1,1,32767\r\n"
                 "\"Ann Lee\",\"01-15-2027\",1,1,-32768\r\n"
                 "\"Ann Lee");
    // A score the game itself could not hold.
    t.app.state.game_score = 40000;
    t.open();
    EXPECT_TRUE(t.form().visible());
    EXPECT_EQ(t.caption("player_score"), " 40000");
    EXPECT_EQ(t.caption("player_highest_score"), " 32767");
    EXPECT_EQ(t.caption("your_last_10_game_label"), "Your last  4 Game");
    // (100 - 32768 + 32767 - 32768) / 4 = -8167.25
    EXPECT_EQ(t.caption("player_average_score"), "-8167");
    EXPECT_EQ(t.form().game_rank(), 7);
    t.host.advance(5000);
}

} // namespace
} // namespace cosmo

namespace cosmo {
namespace {

// The ranks reached, which the ladders show only by blinking, are announced
// once as the summary opens, in the ladders' words; a promotion's texts
// follow them, said before its pause.
TEST(ScoreSummary, TheRanksReachedAreAnnounced) {
    Summary first;
    first.play({105});
    EXPECT_EQ(first.caption("rank_name_label", first.form().game_rank()),
              "  100   Junior Scientist");
    EXPECT_EQ(
        first.host.take_announcements(),
        (std::vector<std::string> {"show_scores_form: This Game 105. Rank 100 Junior Scientist."}))
        << "a first game has no average rank; the ladder's blanks are collapsed";

    Summary t;
    std::vector<std::string> said_before_pause;
    t.host.during_pause = [&] { said_before_pause = t.host.take_announcements(); };
    t.play(promoting_games);
    ASSERT_EQ(said_before_pause.size(), 1u);
    const std::string& said = said_before_pause[0];
    EXPECT_NE(said.find(" For Your Last"), std::string::npos) << said;
    EXPECT_NE(said.find("Congratulations, Ann!!!! Your old rank was Advanced Learner. Your new "
                        "rank is Junior Scientist."),
              std::string::npos)
        << said;
    EXPECT_EQ(t.host.take_announcements(), std::vector<std::string> {}) << "said once";
}

} // namespace
} // namespace cosmo
