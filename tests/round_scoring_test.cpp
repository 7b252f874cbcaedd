#include "levels/game_tables.h"
#include "matching/round_scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cosmo {
namespace {

// A sequence of judgements: 'R' a right pair, 'W' a wrong one.
struct Sequence {
    std::string moves;
    int time_bonus;
    int round_score;
    int total_score;
    bool perfect;
};

TEST(RoundScoring, PairsAddUpAndOnlyAFlawlessRoundBanksTheBonus) {
    const std::vector<Sequence> cases {
        {"RRR", 20, 120, 120, true}, // perfect within the first seconds
        {"RRR", 0, 100, 100, true},  // perfect but slow
        {"RRR", 7, 107, 107, true},    {"WRRR", 20, 66, 66, false}, // the very first try wrong
        {"RWRR", 20, 66, 66, false},   {"RRWR", 0, 66, 66, false},
        {"WWW", 20, -99, -99, false}, // three wrong pairs first
        {"WWWR", 20, -66, -66, false}, {"WWWRRR", 20, 0, 0, false},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.moves + " bonus " + std::to_string(c.time_bonus));
        int round = 0;
        int total = 0;
        bool perfect = false;
        for (char move : c.moves) {
            if (move == 'R')
                perfect = add_right_pair(round, total, c.time_bonus, three_pair_points);
            else
                add_wrong_pair(round, total, three_pair_points);
        }
        EXPECT_EQ(round, c.round_score);
        EXPECT_EQ(total, c.total_score);
        EXPECT_EQ(perfect, c.perfect);
    }
}

TEST(RoundScoring, TotalAccumulatesOverRoundsAndTheBonusAnswerAddsFive) {
    int total = 0;
    int round = 0;
    for (int i = 0; i < 3; ++i)
        add_right_pair(round, total, 20, three_pair_points);
    add_bonus_answer(round, total);
    EXPECT_EQ(round, 125);
    EXPECT_EQ(total, 125);
    round = 0;
    add_wrong_pair(round, total, three_pair_points);
    for (int i = 0; i < 3; ++i)
        add_right_pair(round, total, 20, three_pair_points);
    EXPECT_EQ(round, 66);
    EXPECT_EQ(total, 191);
}

TEST(RoundScoring, SixPairSchemeOfTheOtherWindow) {
    const PointScheme six_pairs {16, 6};
    int round = 0;
    int total = 0;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(add_right_pair(round, total, 12, six_pairs));
    EXPECT_EQ(round, 80);
    EXPECT_TRUE(add_right_pair(round, total, 12, six_pairs));
    EXPECT_EQ(round, 112);
    EXPECT_EQ(total, 112);
}

struct BonusCase {
    int game_type;
    double elapsed;
    int wrong_tries;
    int bonus;
};

TEST(RoundScoring, TimeBonusFallsFromTwentyToNothingAtTheLimit) {
    const std::vector<BonusCase> cases {
        // Type 3 (level 1): 3 x (15 - t).
        {3, 0.0, 0, 20},
        {3, 8.3, 0, 20},
        {3, 8.5, 0, 20}, // 19.5 -> 20 (even)
        {3, 9.5, 0, 16},
        {3, 12.5, 0, 8},
        {3, 14.9, 0, 0}, // 16.5 -> 16
        {3, 15.0, 0, 0},
        {3, 30.0, 0, 0},
        {3, 1.0, 1, 0},
        // Type 1 (level 2): 2 x (28 - t).
        {1, 18.0, 0, 20},
        {1, 18.25, 0, 20},
        {1, 18.75, 0, 18}, // 19.5 -> 20, 18.5 -> 18
        {1, 27.9, 0, 0},
        {1, 28.0, 0, 0},
        // Type 2 (level 3): 2 x (23 - t).
        {2, 13.0, 0, 20},
        {2, 22.25, 0, 2},
        {2, 22.75, 0, 0}, // 1.5 -> 2, 0.5 -> 0
        // Type 5 (level 6): 2 x (25 - t).
        {5, 15.0, 0, 20},
        {5, 20.0, 0, 10},
        {5, 24.75, 0, 0},
        {5, 5.0, 2, 0},
        // The clock passed midnight: elapsed is negative, the bonus capped.
        {3, -86000.0, 0, 20},
        // No rule for other types.
        {4, 1.0, 0, 0},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.game_type << " at " << c.elapsed);
        EXPECT_EQ(time_bonus(window_b_time_rule(static_cast<GameType>(c.game_type)), c.elapsed,
                             c.wrong_tries),
                  c.bonus);
    }
}

TEST(RoundScoring, PercentAndAveragesRoundHalvesToEven) {
    EXPECT_EQ(round_percent(3, 0), 100);
    EXPECT_EQ(round_percent(3, 1), 75);
    EXPECT_EQ(round_percent(3, 6), 33);
    EXPECT_EQ(round_percent(3, 3), 50);
    EXPECT_EQ(round_percent(0, 0), 100);

    EXPECT_EQ(average_score(215, 2), 108); // 107.5
    EXPECT_EQ(average_score(105, 2), 52);  // 52.5
    EXPECT_EQ(average_score(-99, 2), -50); // -49.5
    EXPECT_EQ(average_score(250, 3), 83);
    EXPECT_EQ(average_score(120, 1), 120);
    EXPECT_EQ(average_score(120, 0), 0);
}

TEST(GameTables, LevelsAreasAndTheirTexts) {
    const std::vector<std::pair<int, int>> types {{1, 3}, {2, 1}, {3, 2}, {4, 1}, {5, 2},
                                                  {6, 5}, {7, 5}, {0, 0}, {-1, 0}};
    for (auto [level, type] : types)
        EXPECT_EQ(game_type_for_level(level), static_cast<GameType>(type)) << "level " << level;
    EXPECT_EQ(instruction_caption(GameType::picture_to_name),
              "Match the picture to its name using the mouse.");
    EXPECT_EQ(instruction_caption(GameType::clue_to_named_picture),
              "Match the clue to the picture using the mouse.");
    EXPECT_EQ(instruction_caption(GameType::clue_to_picture),
              "Match the clue to the picture using the mouse.");
    EXPECT_EQ(instruction_caption(GameType::clue_pairs),
              "Match the pair of clues that describe each object.");
    const std::vector<int> rounds {14, 3, 3, 3, 2, 3};
    for (int area = 0; area <= 5; ++area)
        EXPECT_EQ(rounds_in_area(area), rounds[static_cast<unsigned>(area)]);
    EXPECT_EQ(rounds_in_area(6), 0);
    EXPECT_EQ(subject_area_title(4), "Galaxies, Nebulae, etc.");
    EXPECT_EQ(subject_area_title(5), "Other - Gravity, Space Travel, Eclipses, etc.");
    EXPECT_EQ(subject_area_title(-1), "");
}

} // namespace
} // namespace cosmo
