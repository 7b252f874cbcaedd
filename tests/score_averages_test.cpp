#include "records/score_averages.h"

#include <gtest/gtest.h>

#include <vector>

namespace cosmo {
namespace {

TEST(DivideHalfEven, RoundsToNearestWithHalvesToEven) {
    struct Case {
        long long sum, count, expected;
    };
    const Case cases[] = {
        {195, 2, 98},    {193, 2, 96},    {1005, 10, 100},     {1015, 10, 102}, {5, 10, 0},
        {15, 10, 2},     {-5, 10, 0},     {-15, 10, -2},       {-15, 2, -8},    {-13, 2, -6},
        {7, 3, 2},       {8, 3, 3},       {-7, 3, -2},         {-8, 3, -3},     {0, 4, 0},
        {1009, 10, 101}, {1001, 10, 100}, {327670, 10, 32767},
    };
    for (const Case& c : cases)
        EXPECT_EQ(divide_half_even(c.sum, c.count), c.expected) << c.sum << " / " << c.count;
}

// Which games enter each average, by the number of games played.
TEST(ScoreFigures, AveragesTakeTheLatestGames) {
    struct Case {
        const char* what;
        std::vector<int> scores;
        int last_average;
        int previous_average;
        int shown_count;
    };
    // Game 1 is far off, so that an average wrongly including it shows.
    const std::vector<int> twelve {1000, 200, 100, 100, 100, 100, 100, 100, 100, 100, 100, 110};
    const Case cases[] = {
        {"no game", {}, 0, 0, 0},
        {"first game", {105}, 105, 0, 1},
        {"sum 195 of two", {100, 95}, 98, 0, 2},
        {"sum 193 of two", {100, 93}, 96, 0, 2},
        {"nine games", {90, 90, 90, 90, 90, 90, 90, 90, 91}, 90, 0, 9},
        {"ten games, half to even", {100, 100, 100, 100, 100, 100, 100, 100, 100, 105}, 100, 0, 10},
        {"eleven games", {90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 110}, 101, 99, 10},
        // Games 3..12 and 2..11.
        {"twelve games", twelve, 101, 110, 10},
        {"negative halves", {-5, -10}, -8, 0, 2},
        {"16-bit extremes", std::vector<int>(10, 32767), 32767, 0, 10},
        {"16-bit lows", std::vector<int>(11, -32768), -32768, -32768, 10},
    };
    for (const Case& c : cases) {
        ScoreFigures f = score_figures(c.scores);
        EXPECT_EQ(f.count, static_cast<int>(c.scores.size())) << c.what;
        EXPECT_EQ(f.last_average, c.last_average) << c.what;
        EXPECT_EQ(f.previous_average, c.previous_average) << c.what;
        EXPECT_EQ(f.shown_count, c.shown_count) << c.what;
    }
}

TEST(ScoreFigures, BestScoreIsTheHighestOrMinusHundredWithoutGames) {
    struct Case {
        std::vector<int> scores;
        int best;
    };
    const Case cases[] = {
        {{}, -100},
        {{105}, 105},
        {{90, 1240, 98}, 1240},
        {{-16, -48}, -16},
        // A real best below -100 is shown as it is.
        {{-150, -120}, -120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(score_figures(c.scores).best_score, c.best) << c.scores.size();
}

TEST(ScoreFigures, HighestScoresAreTheTopTenHighestFirst) {
    EXPECT_EQ(score_figures({}).highest, std::vector<int> {});
    EXPECT_EQ(score_figures({98, 110, -16}).highest, (std::vector<int> {110, 98, -16}));
    const std::vector<int> twelve {5, 120, 7, 98, 98, 110, 1, 100, 101, 99, 102, 103};
    EXPECT_EQ(score_figures(twelve).highest,
              (std::vector<int> {120, 110, 103, 102, 101, 100, 99, 98, 98, 7}));
}

} // namespace
} // namespace cosmo
