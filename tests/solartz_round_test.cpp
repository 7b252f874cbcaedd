// Solartz's round flow on the headless host: whole games at levels 4 and 7
// up to the record and the score summary, the scores of a round and the
// stages after the board.
#include "players/show_scores_form.h"
#include "record_lines.h"
#include "solarez/solarez.h"
#include "solartz_fixture.h"

#include <algorithm>

namespace cosmo {
namespace {

using testing::SolartzRun;

using testing::record_lines;

TEST(SolartzRound, LoadStepShowsTheFirstRound) {
    // Level 4 in area 0, the whole catalogue, over 7 rounds.
    SolartzRun w {4, 0};
    EXPECT_TRUE(w.win().visible());
    EXPECT_EQ(w.win().caption(), " Cosmolark           Level 4          All Universe (Everything)");
    EXPECT_EQ(w.app.state.game_type, GameType::clue_to_named_picture);
    EXPECT_EQ(w.caption("Problem_number_label"), "Round 1 of 7");
    EXPECT_EQ(w.caption("game_level_label"), "Level 4");
    EXPECT_EQ(w.caption("total_game_score_label"), "Total Score 0");
    EXPECT_EQ(w.caption("score_status_label"), "Score ");
    // At load the bonus label shows no figure; the timer fills it in later.
    EXPECT_EQ(w.caption("time_status_bonus"), "Time Bonus");
    EXPECT_EQ(w.caption("instruction_label"), "Match the clue to the picture using the mouse.");
    EXPECT_FALSE(w.label("average_score_label").visible());
    // level_menu entry 5 is checked for level 4, and subject_menu entry 0 for area 0.
    EXPECT_TRUE(w.get<MenuItem>("level_menu", 5).checked());
    EXPECT_TRUE(w.get<MenuItem>("subject_menu", 0).checked());
    // Six different subjects, category 1 first, each on two of the twelve places.
    std::vector<int> places;
    for (int k = 1; k <= 6; ++k) {
        places.push_back(w.card_a(k));
        places.push_back(w.card_b(k));
        // Area 0 deals category 1 first, so all six subjects of round 1 come from it.
        EXPECT_EQ(w.app.state.catalogue.subject_category[static_cast<unsigned>(
                      w.deal().round_subject[static_cast<unsigned>(k)])],
                  1);
        // Level 4: the picture card shows the name, the other card a clue.
        EXPECT_EQ(w.title(w.card_a(k)).tag(), "1");
        EXPECT_EQ(w.title(w.card_a(k)).caption(),
                  w.app.state.catalogue.subject_names[static_cast<unsigned>(
                      w.deal().round_subject[static_cast<unsigned>(k)])]);
        EXPECT_TRUE(w.get<Image>("Image1", w.card_a(k)).visible());
        EXPECT_EQ(w.title(w.card_b(k)).alignment(), Alignment::left);
    }
    std::sort(places.begin(), places.end());
    // The twelve cards occupy places 0 to 11, once each.
    EXPECT_EQ(places, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(SolartzRound, LevelFourGalaxyGamePerfectRoundToTheSummary) {
    SolartzRun w {4, 4};
    // Area 4 has six subjects, so a single round makes the whole game.
    EXPECT_EQ(w.caption("Problem_number_label"), "Round 1 of 1");
    w.advance(2000);
    for (int k = 1; k <= 6; ++k)
        w.match(k);
    // A perfect round: 100 plus the full bonus of 20.
    EXPECT_EQ(w.caption("score_status_label"), "Score 120");
    EXPECT_EQ(w.caption("total_game_score_label"), "Total Score 120");
    EXPECT_FALSE(w.label("instruction_label").visible());
    w.advance(1000);
    EXPECT_TRUE(w.label("one_hundred_percent").visible());
    // While the perfect display shows, every card title is hidden.
    for (int p = 0; p < 12; ++p)
        EXPECT_FALSE(w.title(p).visible()) << p;
    // The bonus question follows two seconds after the perfect display appears, as in Solarez.
    w.advance(1900);
    EXPECT_FALSE(w.label("zany_q").visible());
    w.advance(100);
    EXPECT_TRUE(w.label("zany_q").visible());
    // With only one round, the button already reads Show Scores Summary before the review.
    EXPECT_EQ(w.button("play_again_command").caption(), "Show Scores Summary");

    w.answer_bonus(true);
    EXPECT_EQ(w.caption("score_status_label"), "Score 125");
    EXPECT_EQ(w.caption("reward"), "!!!   CORRECT   !!!");
    EXPECT_TRUE(w.button("CONTINUE_COMMAND").visible());
    w.click("CONTINUE_COMMAND");
    // On the last round, Continue hides the button until Game Over has had its time.
    EXPECT_FALSE(w.button("play_again_command").visible());
    w.advance(200);
    EXPECT_TRUE(w.label("GAME_OVER").visible());
    // Game Over is still up at 3900 ms; by 4300 ms it is gone and the button is back, along with
    // all six essay buttons.
    w.advance(3700);
    EXPECT_FALSE(w.button("play_again_command").visible());
    w.advance(400);
    EXPECT_FALSE(w.label("GAME_OVER").visible());
    ASSERT_TRUE(w.button("play_again_command").visible());
    for (int b = 0; b < 6; ++b)
        EXPECT_TRUE(w.button("command_facts", b).visible()) << b;

    EXPECT_EQ(w.folder.read("cosmolark.txt"), "");
    w.click("play_again_command");
    // The one record line holds level 4, area 4 and the score 125.
    EXPECT_EQ(record_lines(w.folder),
              std::vector<std::string> {"\"Ann Lee\",\"01-15-2027\",4,4,125"});
    EXPECT_EQ(w.app.state.round_number, 0);
    EXPECT_EQ(w.win().game().total_score, 0);
    EXPECT_FALSE(w.win().loaded());
    EXPECT_TRUE(w.app.show_scores_form->loaded());
}

TEST(SolartzRound, LevelSevenGameWithWrongTriesToTheSummary) {
    SolartzRun w {7, 4, 3};
    EXPECT_EQ(w.app.state.game_type, GameType::clue_pairs);
    EXPECT_EQ(w.caption("instruction_label"), "Match the pair of clues that describe each object.");
    w.advance(300);
    // Both cards of every pair are clues, two different ones.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(w.title(w.card_a(k)).alignment(), Alignment::left);
        EXPECT_NE(w.deal().clue_pick[static_cast<unsigned>(k)],
                  w.deal().clue_pick_2[static_cast<unsigned>(k)]);
    }
    // The wrong pair costs 16 at once.
    w.mismatch(1);
    EXPECT_EQ(w.caption("score_status_label"), "Score -16");
    w.advance(2000);
    // A right pair asks for the name; the cards stay locked meanwhile.
    w.match(2);
    EXPECT_EQ(w.caption("instruction_label"), "Now click on correct choice.");
    EXPECT_TRUE(w.label("correct_choice", 0).visible());
    EXPECT_EQ(w.title(w.card_a(3)).mouse_pointer(), pointer_no_drop);
    // A wrong name costs 16 and keeps the buttons up.
    w.choose_name(3);
    EXPECT_EQ(w.caption("instruction_label"), "Oops! Wrong answer! Try again.");
    EXPECT_EQ(w.label("correct_choice", 2).back_color(), red);
    EXPECT_EQ(w.caption("score_status_label"), "Score -32");
    w.choose_name(2);
    EXPECT_EQ(w.caption("score_status_label"), "Score -16");
    // The named card's title takes the chosen button's caption.
    EXPECT_EQ(w.title(w.card_a(2)).caption(), w.caption("correct_choice", 1));
    // One second after naming, the pair is counted and its cards are cleared.
    w.advance(1000);
    EXPECT_EQ(w.win().round().names_chosen, 1);
    EXPECT_FALSE(w.title(w.card_a(2)).visible());
    for (int k : {1, 3, 4, 5, 6})
        w.find_and_name(k);
    // Five more named pairs give -16 + 5 x 16 = 64; the earlier wrong try has already set the
    // bonus to 0.
    EXPECT_EQ(w.caption("score_status_label"), "Score 64");
    EXPECT_EQ(w.caption("time_status_bonus"), "Time Bonus 0");
    w.advance(1000);
    // No "100 Percent Correct!!!": the bonus question at once.
    EXPECT_FALSE(w.label("one_hundred_percent").visible());
    EXPECT_TRUE(w.label("zany_q").visible());
    // A wrong bonus answer leaves 64, which becomes the record's score because the game has one
    // round.
    w.answer_bonus(false);
    EXPECT_TRUE(w.get<Image>("Big_red_X").visible());
    EXPECT_EQ(w.caption("score_status_label"), "Score 64");
    w.go_to_review();
    w.click("play_again_command");
    EXPECT_EQ(record_lines(w.folder),
              std::vector<std::string> {"\"Ann Lee\",\"01-15-2027\",7,4,64"});
    EXPECT_TRUE(w.app.show_scores_form->loaded());
}

TEST(SolartzRound, NinePlanetsGameHasTwoRoundsAndAnAverage) {
    // At level 5, area 1's nine planets take two rounds.
    SolartzRun w {5, 1};
    EXPECT_EQ(w.caption("Problem_number_label"), "Round 1 of 2");
    w.play_round();
    EXPECT_EQ(w.button("play_again_command").caption(), "Continue");
    w.click("play_again_command");
    EXPECT_EQ(w.caption("Problem_number_label"), "Round 2 of 2");
    // last_round is already 1 when round 2 loads.
    EXPECT_EQ(w.win().game().deal.last_round, 1); // nothing to deal: this round ends the game
    w.play_round();
    // Two flawless rounds with right bonus answers: (125 + 125) / 2.
    EXPECT_EQ(w.caption("average_score_label"), "Average Score 125");
    EXPECT_TRUE(w.label("average_score_label").visible());
    w.click("play_again_command");
    EXPECT_EQ(record_lines(w.folder),
              std::vector<std::string> {"\"Ann Lee\",\"01-15-2027\",5,1,125"});
}

TEST(SolartzRound, TimeBonusFallsWithTheClockAndAWrongTry) {
    struct Case {
        int level;
        int seconds;
        std::string bonus;
    };
    // The cases fit 42 - s at level 4, 35 - s at level 5 and (90 - s) / 3 at level 7, capped at
    // 20: 30 s leaves 12 and 60 s leaves 10.
    for (const Case& c : {Case {4, 21, "Time Bonus 20"}, Case {4, 30, "Time Bonus 12"},
                          Case {5, 25, "Time Bonus 10"}, Case {5, 36, "Time Bonus 0"},
                          Case {7, 29, "Time Bonus 20"}, Case {7, 60, "Time Bonus 10"}}) {
        SCOPED_TRACE(c.level * 1000 + c.seconds);
        SolartzRun w {c.level, 1};
        w.advance(c.seconds * 1000);
        EXPECT_EQ(w.caption("time_status_bonus"), c.bonus);
    }
    // A wrong try at one second drops the bonus to 0 by the next tick.
    SolartzRun w {4, 1};
    w.advance(1000);
    w.mismatch();
    w.advance(200);
    EXPECT_EQ(w.caption("time_status_bonus"), "Time Bonus 0");
}

TEST(SolartzRound, MenusRestartTheGameAtRoundOne) {
    SolartzRun w {4, 1};
    w.play_round();
    w.click("play_again_command");
    EXPECT_EQ(w.app.state.round_number, 2);
    // Choosing area 4 reloads this window at round 1 of 1 with a zero total.
    w.click(w.get("subject_menu", 4));
    EXPECT_TRUE(w.win().loaded());
    EXPECT_EQ(w.caption("Problem_number_label"), "Round 1 of 1");
    EXPECT_EQ(w.caption("total_game_score_label"), "Total Score 0");
    // Level 1 is not played in this window: it unloads and Solarez loads instead.
    w.click(w.get("level_menu", 2));
    EXPECT_FALSE(w.win().loaded());
    EXPECT_TRUE(w.app.solarez->loaded());
}

TEST(SolartzRound, DamagedCatalogueOrRecordNeverBreaksTheWindow) {
    SolartzRun w {7, 0};
    // With the catalogue emptied, a menu restart deals nothing and marks this round as the game's
    // last.
    w.app.state.catalogue = Catalogue {};
    w.click(w.get("subject_menu", 2));
    ASSERT_TRUE(w.win().loaded());
    EXPECT_EQ(w.win().game().deal.last_round, 1); // nothing to deal: this round ends the game
    // Clicks on every place and five seconds of ticks must leave the window loaded.
    for (int p = 0; p < 12; ++p)
        w.click_card(p);
    w.advance(5000);
    EXPECT_TRUE(w.win().loaded());
    // A damaged player record's level or area falls back to one this window plays.
    w.app.state.current_level = 9;
    w.app.state.current_subject = 12;
    w.app.state.leaving_by_program = -1;
    {
        Desktop::EventScope scope {w.desktop};
        // Unload and load run inside one event scope; the load replaces the out-of-range level and
        // area with level 4 and area 1.
        w.win().unload();
        w.win().load();
    }
    EXPECT_EQ(w.app.state.current_level, 4);
    EXPECT_EQ(w.app.state.current_subject, 1);
}

} // namespace
} // namespace cosmo
