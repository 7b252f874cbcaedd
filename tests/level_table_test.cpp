/*
 * Checks the level tables against expected values: for each level number the window that opens,
 * its game type, rounds per subject area, time bonus rule and rank scale. Numbers outside -1 to 7
 * are checked as well, as a damaged record may carry them. Further tests cover which windows play
 * which numbers, the per-window lookups by game type and area, and Level's own predicates and
 * successor.
 */
#include "levels/game_tables.h"
#include "levels/level.h"

#include <gtest/gtest.h>

#include <array>

namespace cosmo {
namespace {

// Rounds per subject area, indexed by area; Solartz plays fewer rounds than Solarez in every area.
constexpr std::array<int, subject_area_count> solarez_rounds {14, 3, 3, 3, 2, 3};
constexpr std::array<int, subject_area_count> solartz_rounds {7, 2, 2, 2, 1, 2};
// All zero, for levels that play no rounds.
constexpr std::array<int, subject_area_count> no_rounds {};

struct LevelRow {
    int number;
    LevelWindow window;
    GameType game_type;
    std::array<int, subject_area_count> rounds;
    TimeBonusRule time_rule;
    RankScale scale;
};

// Every level of the player file's numbering, and numbers outside it as a
// damaged record may carry them.
TEST(LevelTable, EachLevelHasItsWindowTypeRoundsTimeRuleAndScale) {
    // Covers -1, 0, the game levels 1 to 7 and three numbers outside them: 8 and 32767 fall to
    // Solarez with the game scale, while -2 falls to Solarez with the IQ test scale.
    const std::array<LevelRow, 12> rows {{
        {-1, LevelWindow::solar_iq, GameType::none, no_rounds, {0, 0}, RankScale::iq_test},
        {0, LevelWindow::solarez_study, GameType::none, no_rounds, {0, 0}, RankScale::iq_test},
        {1,
         LevelWindow::solarez,
         GameType::picture_to_name,
         solarez_rounds,
         {15, 3},
         RankScale::game},
        {2,
         LevelWindow::solarez,
         GameType::clue_to_named_picture,
         solarez_rounds,
         {28, 2},
         RankScale::game},
        {3,
         LevelWindow::solarez,
         GameType::clue_to_picture,
         solarez_rounds,
         {23, 2},
         RankScale::game},
        {4,
         LevelWindow::solartz,
         GameType::clue_to_named_picture,
         solartz_rounds,
         {42, 1},
         RankScale::game},
        {5,
         LevelWindow::solartz,
         GameType::clue_to_picture,
         solartz_rounds,
         {35, 1},
         RankScale::game},
        {6, LevelWindow::solarez, GameType::clue_pairs, solarez_rounds, {25, 2}, RankScale::game},
        {7,
         LevelWindow::solartz,
         GameType::clue_pairs,
         solartz_rounds,
         {90, 0.33},
         RankScale::game},
        // Outside the table: Solarez takes the player, who starts its first level.
        {8, LevelWindow::solarez, GameType::none, no_rounds, {0, 0}, RankScale::game},
        {32767, LevelWindow::solarez, GameType::none, no_rounds, {0, 0}, RankScale::game},
        {-2, LevelWindow::solarez, GameType::none, no_rounds, {0, 0}, RankScale::iq_test},
    }};
    for (const LevelRow& row : rows) {
        SCOPED_TRACE(row.number);
        const LevelFacts& facts = level_facts(Level(row.number));
        EXPECT_EQ(facts.window, row.window);
        EXPECT_EQ(facts.game_type, row.game_type);
        EXPECT_EQ(facts.rounds_per_area, row.rounds);
        EXPECT_EQ(facts.time_rule.limit_seconds, row.time_rule.limit_seconds);
        EXPECT_EQ(facts.time_rule.factor, row.time_rule.factor);
        EXPECT_EQ(facts.rank_scale, row.scale);
    }
}

// From -3 to 9, Solarez plays only 1, 2, 3 and 6 and Solartz only 4, 5 and 7, and is_solarez_level
// agrees with the Solarez answer.
TEST(LevelTable, WindowsServeOnlyTheirGameLevels) {
    for (int n = -3; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const bool solarez = n == 1 || n == 2 || n == 3 || n == 6;
        const bool solartz = n == 4 || n == 5 || n == 7;
        EXPECT_EQ(plays_level(LevelWindow::solarez, Level(n)), solarez);
        EXPECT_EQ(is_solarez_level(Level(n)), solarez);
        EXPECT_EQ(plays_level(LevelWindow::solartz, Level(n)), solartz);
        // The study level and the IQ test are no game level of any window.
        EXPECT_FALSE(plays_level(LevelWindow::solar_iq, Level(n)));
        EXPECT_FALSE(plays_level(LevelWindow::solarez_study, Level(n)));
    }
}

// A game type the window never plays gives limit 0; areas -1 and subject_area_count, and area 0 of
// the IQ window, give 0 rounds.
TEST(LevelTable, RulesAndRoundsByWindowAndArea) {
    // Solartz plays no picture-to-name level, so that type earns it nothing.
    const TimeBonusRule none = time_rule_of(LevelWindow::solartz, GameType::picture_to_name);
    EXPECT_EQ(none.limit_seconds, 0);
    EXPECT_EQ(time_rule_of(LevelWindow::solartz, GameType::clue_pairs).factor, 0.33);
    EXPECT_EQ(time_rule_of(LevelWindow::solarez, GameType::clue_pairs).limit_seconds, 25);
    for (int area = 0; area < subject_area_count; ++area) {
        EXPECT_EQ(rounds_in_area(LevelWindow::solarez, area), solarez_rounds.at(area));
        EXPECT_EQ(rounds_in_area(LevelWindow::solartz, area), solartz_rounds.at(area));
    }
    EXPECT_EQ(rounds_in_area(LevelWindow::solartz, -1), 0);
    EXPECT_EQ(rounds_in_area(LevelWindow::solarez, subject_area_count), 0);
    EXPECT_EQ(rounds_in_area(LevelWindow::solar_iq, 0), 0);
}

// Level 7 is the last game level: it has no next and 8 is not a game level; the IQ test, number
// -1, has no next either.
TEST(LevelValue, NamesTheKindOfLevelAndTheNextOne) {
    EXPECT_TRUE(Level::iq_test().is_iq_test());
    EXPECT_EQ(Level::iq_test().number(), -1);
    EXPECT_TRUE(Level::study().is_study());
    EXPECT_FALSE(Level::study().is_game());
    EXPECT_TRUE(Level(7).is_game());
    EXPECT_FALSE(Level(8).is_game());
    EXPECT_TRUE(Level(6).has_next());
    EXPECT_EQ(Level(6).next(), Level(7));
    EXPECT_FALSE(Level(7).has_next());
    EXPECT_FALSE(Level::iq_test().has_next());
}

} // namespace
} // namespace cosmo
