// Solarez's round flow: scores and time bonus, the stages after the board,
// the average, whole games with their record, and the menus' restart.
#include "matching/round_scoring.h"
#include "players/show_scores_form.h"
#include "record_lines.h"
#include "solarez_fixture.h"

#include <algorithm>
#include <set>

namespace cosmo {
namespace {

using testing::SolarezRun;

std::string caption(const Label& label) {
    return label.caption();
}

TEST(SolarezRound, LoadStepShowsTheFirstRound) {
    SolarezRun w {1, 4};
    EXPECT_TRUE(w.win().visible());
    EXPECT_EQ(w.win().caption(), " Cosmolark           Level 1          Galaxies, Nebulae, etc.");
    EXPECT_EQ(w.win().picture(), "galaxy4.bmp");
    EXPECT_EQ(w.app.state.round_number, 1);
    EXPECT_EQ(w.app.state.game_type, GameType::picture_to_name);
    EXPECT_EQ(w.app.state.subject_area_title, "Galaxies, Nebulae, etc.");
    EXPECT_EQ(caption(w.label("Problem_number_label")), "Round 1 of 2");
    EXPECT_EQ(caption(w.label("game_level_label")), "Level 1");
    EXPECT_EQ(caption(w.label("total_game_score_label")), "Total Score 0");
    EXPECT_EQ(caption(w.label("score_status_label")), "Score ");
    EXPECT_FALSE(w.label("average_score_label").visible());
    EXPECT_TRUE(w.label("instruction_label").visible());
    EXPECT_EQ(caption(w.label("instruction_label")),
              "Match the picture to its name using the mouse.");
    EXPECT_EQ(w.get<Image>("hand_icon_image").picture(), "hand.png");
    EXPECT_EQ(w.get<Image>("status_bar_image").picture(), "status_bar.bmp");
    // Window centred, 200 twips above the middle of an 800 x 600 screen.
    EXPECT_EQ(w.win().left(), (12000 - w.win().width()) / 2);
    // 12000 and 9000 are 800 and 600 pixels at 15 twips each; subtracting 200 lifts the window
    // above the centre.
    EXPECT_EQ(w.win().top(), (9000 - w.win().height()) / 2 - 200);
    // A level_menu entry sits one index above the level it selects (entry 2 here for level 1,
    // entry 4 for level 3 in the menu test below), while a subject_menu entry index equals the
    // area number.
    EXPECT_TRUE(w.get<MenuItem>("level_menu", 2).checked());
    EXPECT_TRUE(w.get<MenuItem>("subject_menu", 4).checked());
    EXPECT_EQ(w.get<MenuItem>("level_m").caption(), "Level ");
    // At load the bonus label carries no figure (as the Solartz load test shows); within 200 ms a
    // tick writes the full 20, since little time has passed.
    w.advance(200);
    EXPECT_EQ(caption(w.label("time_status_bonus")), "Time Bonus 20");
}

TEST(SolarezRound, PerfectRoundScores120ThenAHundredPercentAndTheBonus) {
    SolarezRun w {1, 1};
    w.advance(2000);
    w.host.take_sounds();
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    // Three right pairs and no wrong try make a perfect round, scored as 100 plus the banked bonus
    // of 20 rather than 3 x 33 = 99.
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 120");
    EXPECT_EQ(caption(w.label("total_game_score_label")), "Total Score 120");
    // Once the bonus is banked into the score, the running bonus reads 0.
    EXPECT_EQ(w.win().round().bonus_running, 0);
    EXPECT_EQ(w.host.take_sounds().size(), 3u); // a praise cue per pair

    // One second's pause with the board still on show, then the display.
    w.advance(900);
    EXPECT_FALSE(w.label("one_hundred_percent").visible());
    EXPECT_TRUE(w.picture(w.card_a(3)).visible()); // the last pair stays on show
    w.advance(100);
    EXPECT_TRUE(w.label("one_hundred_percent").visible());
    EXPECT_EQ(caption(w.label("one_hundred_percent")), "100 Percent Correct!!!");
    EXPECT_FALSE(w.picture(w.card_a(3)).visible());
    // Only the applause cue plays when the perfect display appears.
    EXPECT_EQ(w.host.take_sounds(), std::vector<std::string> {"5applaus.wav"});
    // The time bonus is frozen at the banked value.
    w.advance(1000);
    EXPECT_EQ(caption(w.label("time_status_bonus")), "Time Bonus 20");
    // The perfect display lasts two seconds: the bonus question is still hidden at 1900 ms after
    // it appeared and replaces it at 2000 ms.
    w.advance(900);
    EXPECT_FALSE(w.label("zany_q").visible());
    w.advance(100);
    EXPECT_FALSE(w.label("one_hundred_percent").visible());
    EXPECT_TRUE(w.label("zany_q").visible());
    EXPECT_TRUE(w.label("zany_label").visible());

    w.answer_bonus(true);
    // A right bonus answer adds 5 to both the round and the total, so 120 becomes 125.
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 125");
    EXPECT_EQ(caption(w.label("total_game_score_label")), "Total Score 125");
    Label& reward = w.label("reward");
    EXPECT_TRUE(reward.visible());
    EXPECT_EQ(caption(reward), "!!!   CORRECT   !!!");
    EXPECT_FALSE(w.label("average_score_label").visible()); // round 1
    // The reward grows 10, 15, 22.5, 33.75, 50.625, then stays two seconds.
    std::vector<double> sizes;
    for (int i = 0; i < 5; ++i) {
        // The size is sampled before each 100 ms tick, so the five samples cover the starting size
        // and four growth steps of 1.5 times each.
        sizes.push_back(reward.font().size);
        w.advance(100);
    }
    EXPECT_EQ(sizes, (std::vector<double> {10, 15, 22.5, 33.75, 50.625}));
    // After the five ticks (500 ms), 1800 ms more still shows the reward; the next 100 ms hides it
    // and returns the font to 10 for its next use.
    w.advance(1800);
    EXPECT_TRUE(reward.visible());
    w.advance(100);
    EXPECT_FALSE(reward.visible());
    EXPECT_EQ(reward.font().size, 10);
}

TEST(SolarezRound, TimeBonusFallsWhileTheBoardIsPlayed) {
    // Level 1 (15 s x 3): 20 until 8.3 s, then falling to 0 at 15 s.
    SolarezRun w {1, 1};
    Label& bonus = w.label("time_status_bonus");
    w.advance(8200);
    // At 8.2 s the cap of 20 still holds: 3 x (15 - 8.2) = 20.4, shown as 20.
    EXPECT_EQ(caption(bonus), "Time Bonus 20");
    w.advance(1400); // 9.6 s: 3 x 5.4 = 16.2
    EXPECT_EQ(caption(bonus), "Time Bonus 16");
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    // The bonus banked at the last match is 16, so the perfect round scores 100 + 16.
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 116");
    w.advance(20000);
    // Once the board is done the label stops following the clock and still shows 16 twenty seconds
    // later.
    EXPECT_EQ(caption(bonus), "Time Bonus 16");
}

TEST(SolarezRound, OneWrongPairScores66WithoutBonusOrHundredPercent) {
    SolarezRun w {2, 1};
    w.advance(400);
    // One wrong pair costs 33 at once, taking the round score below zero.
    w.mismatch();
    EXPECT_EQ(caption(w.label("score_status_label")), "Score -33");
    w.advance(2000); // the red pair is freed
    // Any wrong try sets the time bonus to 0 for the rest of the round.
    EXPECT_EQ(caption(w.label("time_status_bonus")), "Time Bonus 0");
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    // -33 + 3 x 33 = 66; with a wrong try the round does not get the perfect score of 100 plus
    // bonus.
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 66");
    EXPECT_EQ(caption(w.label("total_game_score_label")), "Total Score 66");
    w.host.take_sounds();
    w.advance(1000);
    // No "100 Percent Correct!!!": the bonus question comes at once.
    EXPECT_FALSE(w.label("one_hundred_percent").visible());
    EXPECT_TRUE(w.label("zany_q").visible());
    // No applause cue either, since that cue belongs to the skipped perfect display.
    EXPECT_TRUE(w.host.take_sounds().empty());
}

TEST(SolarezRound, ThreeWrongPairsFirstNeverReachAPerfectRound) {
    SolarezRun w {3, 2};
    w.advance(300);
    for (int i = 0; i < 3; ++i) {
        // Each mismatch uses a different pair index, and the 2000 ms wait frees the red pair
        // before the next try.
        w.mismatch(i + 1);
        w.advance(2000);
    }
    EXPECT_EQ(caption(w.label("score_status_label")), "Score -99");
    w.match(1);
    EXPECT_EQ(caption(w.label("score_status_label")), "Score -66");
    w.match(2);
    w.match(3);
    // -99 + 3 x 33 = 0; wrong_tries counts every wrong pair of the round.
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 0");
    EXPECT_EQ(w.win().round().wrong_tries, 3);
}

TEST(SolarezRound, WrongBonusAnswerCrossesItCirclesTheRightOneAndScoresNothing) {
    SolarezRun w {1, 3};
    w.advance(300);
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    w.wait_for_bonus_question();
    // answer_card returns the index of a bonus choice card, either the wrong or the right one; the
    // loop below shows these lie in 4..6.
    const int wrong = w.answer_card(false);
    const int right = w.answer_card(true);
    w.host.take_sounds();
    w.answer_bonus(false);
    EXPECT_EQ(w.host.take_sounds(), std::vector<std::string> {"M_Error.wav"});
    // A wrong bonus answer adds nothing, so the round keeps 120.
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 120");
    const Shape& wrong_edge = w.get<Shape>("card_border_shape", wrong);
    const Image& cross = w.get<Image>("Big_red_X");
    EXPECT_TRUE(cross.visible());
    EXPECT_EQ(cross.picture(), "big_red_x.png");
    // The cross sits 4 up and 4 left of the wrong card's border; the circle is offset 34 left and
    // 40 up from the right card's border.
    EXPECT_EQ(cross.left(), wrong_edge.left() - 4);
    EXPECT_EQ(cross.top(), wrong_edge.top() - 4);
    const Shape& right_edge = w.get<Shape>("card_border_shape", right);
    const Shape& circle = w.get<Shape>("correct_circle_shape");
    EXPECT_TRUE(circle.visible());
    EXPECT_EQ(circle.left(), right_edge.left() - 34);
    EXPECT_EQ(circle.top(), right_edge.top() - 40);
    // Of the three bonus titles, only the chosen one and the right one stay visible, and none of
    // them accepts a drop any more.
    for (int p = 4; p <= 6; ++p) {
        EXPECT_EQ(w.title(p).visible(), p == wrong || p == right) << p;
        EXPECT_EQ(w.title(p).mouse_pointer(), pointer_no_drop);
    }
    EXPECT_TRUE(w.label("zany_e").visible());
    EXPECT_EQ(w.button("CONTINUE_COMMAND").caption(), "Continue");
    // The answer cannot be changed.
    w.answer_bonus(true);
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 120");
}

TEST(SolarezRound, ContinueClearsTheBonusAndTheNextTickStartsTheReview) {
    SolarezRun w {1, 1};
    // play_round takes the round through the bonus question and into the review screen.
    w.play_round();
    EXPECT_EQ(w.win().caption(),
              " Cosmolark           Level 1          The Nine Planets          Review Screen");
    EXPECT_EQ(w.win().picture(), "");
    EXPECT_EQ(w.win().back_color(), white);
    // Area 1 at level 1 still has rounds to come, so the review button reads Continue rather than
    // the summary caption.
    EXPECT_EQ(w.button("play_again_command").caption(), "Continue");
    EXPECT_FALSE(w.button("CONTINUE_COMMAND").visible());
    EXPECT_FALSE(w.label("zany_q").visible());
    EXPECT_TRUE(w.get<RichTextBox>("fact_list_rich", 0).visible());
    EXPECT_EQ(w.win().round().pairs_found, 5);
}

TEST(SolarezRound, AverageShowsFromTheBonusOfRoundTwoAndTheLoadOfRoundThree) {
    SolarezRun w {2, 1};
    // Kept as a pointer so it can be looked up again after each click that leaves the review,
    // since that click builds the next round.
    Label* average = &w.label("average_score_label");
    w.play_round();
    EXPECT_FALSE(average->visible());
    w.click("play_again_command");
    average = &w.label("average_score_label");
    EXPECT_EQ(caption(w.label("Problem_number_label")), "Round 2 of 3");
    EXPECT_FALSE(average->visible());
    w.advance(300);
    w.mismatch();
    w.advance(2000);
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    w.wait_for_bonus_question();
    // In round 2 the average stays hidden while the bonus question is open; answering the question
    // shows it.
    EXPECT_FALSE(average->visible());
    // Round 2 scores 66 (one wrong pair, then a wrong bonus answer), which gives the 95.5 below.
    w.answer_bonus(false);
    // (125 + 66) / 2 = 95.5, rounded to the even 96.
    EXPECT_TRUE(average->visible());
    EXPECT_EQ(caption(*average), "Average Score 96");
    w.go_to_review();
    w.click("play_again_command");
    average = &w.label("average_score_label");
    // From round 3 on, the average shows as soon as the round loads, and the instruction label is
    // hidden.
    EXPECT_TRUE(average->visible());
    EXPECT_EQ(caption(*average), "Average Score 96");
    EXPECT_FALSE(w.label("instruction_label").visible());
}

TEST(SolarezRound, NextRoundIsBuiltWithinTheClickThatLeavesTheReview) {
    SolarezRun w {1, 1};
    w.play_round();
    // round_subject is indexed from 1, so element 0 is skipped.
    const std::set<int> first(w.deal().round_subject.begin() + 1, w.deal().round_subject.end());
    w.click("play_again_command");
    EXPECT_TRUE(w.win().visible());
    EXPECT_EQ(w.app.state.round_number, 2);
    // leaving_by_program is back at 0 once the click has finished building the round.
    EXPECT_EQ(w.app.state.leaving_by_program, 0);
    EXPECT_EQ(w.win().picture(), "galaxy4.bmp");
    EXPECT_TRUE(w.picture(w.card_a(1)).visible());
    // The total carries over round 1's 125, while the round score starts blank again.
    EXPECT_EQ(caption(w.label("total_game_score_label")), "Total Score 125");
    EXPECT_EQ(caption(w.label("score_status_label")), "Score ");
    // None of round 1's subjects is dealt again in round 2.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(first.count(w.deal().round_subject[static_cast<unsigned>(k)]), 0u);
}

using testing::record_lines;

TEST(SolarezRound, TwoRoundGalaxyGameEndsWithGameOverOneRecordAndTheSummary) {
    SolarezRun w {1, 4};
    w.play_round();
    w.click("play_again_command");
    EXPECT_EQ(caption(w.label("Problem_number_label")), "Round 2 of 2");
    w.advance(300);
    w.mismatch();
    w.advance(2000);
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    w.wait_for_bonus_question();
    // Round 2: -33 + 3 x 33 = 66, plus 5 for the right bonus answer, gives 71.
    w.answer_bonus(true);
    w.click("CONTINUE_COMMAND");
    // The last round: no button until "Game Over" has shown for four seconds.
    CommandButton& play_again = w.button("play_again_command");
    EXPECT_FALSE(play_again.visible());
    EXPECT_EQ(play_again.caption(), "Show Scores Summary");
    // Game Over appears within 200 ms of the Continue click.
    w.advance(200);
    Label& game_over = w.label("GAME_OVER");
    EXPECT_TRUE(game_over.visible());
    EXPECT_EQ(game_over.left(), 130);
    EXPECT_EQ(caption(game_over), "Game Over");
    // At 4000 ms Game Over is still up and the button still hidden; by 4300 ms Game Over is gone
    // and the button shows.
    w.advance(3800);
    EXPECT_TRUE(game_over.visible());
    EXPECT_FALSE(play_again.visible());
    w.advance(300);
    EXPECT_FALSE(game_over.visible());
    EXPECT_TRUE(play_again.visible());
    EXPECT_TRUE(w.get<RichTextBox>("fact_list_rich", 2).visible());

    // Nothing is written to the record file until the summary button is clicked.
    EXPECT_EQ(w.folder.read("cosmolark.txt"), "");
    w.click(play_again);
    // (125 + 71) / 2 = 98.
    EXPECT_EQ(record_lines(w.folder),
              std::vector<std::string> {"\"Ann Lee\",\"01-15-2027\",1,4,98"});
    // The game score kept in state is the rounded average written to the record, 98.
    EXPECT_EQ(w.app.state.game_score, 98);
    // The summary click resets the round count, the window's total and every used-subject mark,
    // unloads this window and loads the scores form.
    EXPECT_EQ(w.app.state.round_number, 0);
    EXPECT_EQ(w.win().game().total_score, 0);
    EXPECT_FALSE(w.win().loaded());
    EXPECT_TRUE(w.app.show_scores_form->loaded());
    EXPECT_EQ(std::count(w.app.state.subject_used.begin(), w.app.state.subject_used.end(), 1), 0);
}

TEST(SolarezRound, AllUniverseGameDealsEverySubjectInFourteenRounds) {
    // Area 0 takes subjects from every category; the loop follows all 14 rounds.
    SolarezRun w {1, 0, 5};
    std::set<int> dealt;
    for (int round = 1; round <= 14; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(caption(w.label("Problem_number_label")),
                  "Round " + std::to_string(round) + " of 14");
        for (int k = 1; k <= 3; ++k)
            dealt.insert(w.deal().round_subject[static_cast<unsigned>(k)]);
        w.play_round();
        if (round < 14) {
            EXPECT_EQ(w.button("play_again_command").caption(), "Continue");
            w.click("play_again_command");
        }
    }
    // 14 rounds of 3 give 42 slots, which cover all 38 subjects of the five categories (9 + 7 + 9
    // + 6 + 7).
    EXPECT_EQ(dealt.size(), 38u);
    EXPECT_EQ(w.button("play_again_command").caption(), "Show Scores Summary");
    w.click("play_again_command");
    // Every round is perfect with a right bonus answer, so the average written is 125.
    EXPECT_EQ(record_lines(w.folder),
              std::vector<std::string> {"\"Ann Lee\",\"01-15-2027\",1,0,125"});
    EXPECT_TRUE(w.app.show_scores_form->loaded());
}

TEST(SolarezRound, MenusRestartTheGameAtRoundOneWithATotalOfZero) {
    struct Case {
        const char* menu;
        int index;
        int level;
        int area;
    };
    // Each case gives the menu, its entry, and the level and area expected afterwards: the subject
    // menu changes only the area and the level menu only the level.
    for (const Case& c : {Case {"subject_menu", 2, 2, 2}, Case {"level_menu", 4, 3, 1}}) {
        SCOPED_TRACE(c.menu);
        SolarezRun w {2, 1};
        w.play_round();
        w.click("play_again_command");
        w.advance(300);
        w.match(1);
        // The menu click comes in the middle of round 2, after one right pair.
        EXPECT_EQ(w.app.state.round_number, 2);
        w.click(c.menu, c.index);
        EXPECT_TRUE(w.win().visible());
        EXPECT_EQ(w.app.state.round_number, 1);
        EXPECT_EQ(w.app.state.current_level, c.level);
        EXPECT_EQ(w.app.state.current_subject, c.area);
        EXPECT_EQ(caption(w.label("total_game_score_label")), "Total Score 0");
        EXPECT_EQ(caption(w.label("Problem_number_label")), "Round 1 of 3");
        EXPECT_TRUE(w.label("instruction_label").visible());
        // Restarting from a menu writes no record.
        EXPECT_EQ(w.folder.read("cosmolark.txt"), "");
        w.play_round();
        // The new total shows only the new round's 125, so the points of the earlier rounds were
        // dropped.
        EXPECT_EQ(caption(w.label("total_game_score_label")), "Total Score 125");
    }
}

TEST(SolarezRound, ClosingAsksTheQuitQuestionAndNoKeepsTheRound) {
    SolarezRun w {1, 1};
    w.advance(300);
    w.match(1);
    // The queued "no" is the answer to the quit question that the close raises.
    w.host.queue_answer(answer_no);
    {
        // The close is sent inside an event scope, the way a user's close would arrive.
        Desktop::EventScope scope {w.desktop};
        // close_by_user returns false, so the close is refused and the window stays open.
        EXPECT_FALSE(w.win().close_by_user());
    }
    ASSERT_EQ(w.host.take_messages().size(), 1u);
    EXPECT_TRUE(w.win().visible());
    // The 33 from the one right pair is kept.
    EXPECT_EQ(caption(w.label("score_status_label")), "Score 33");
}

TEST(SolarezRound, SoundOffSilencesEveryCue) {
    SolarezRun w {1, 1};
    // Sound menu entry 1 sets sound_on to 0.
    w.click("sound_menu", 1);
    EXPECT_EQ(w.app.state.sound_on, 0);
    w.advance(300);
    w.mismatch();
    w.advance(2000);
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    w.wait_for_bonus_question();
    w.answer_bonus(true);
    // The mismatch, the matches and the right bonus answer each play a cue when sound is on; here
    // none is queued.
    EXPECT_TRUE(w.host.take_sounds().empty());
}

} // namespace
} // namespace cosmo
