// The progress chart's rules: scores in play order, their average, and the
// rank bands of the summary's scale over the range the chart covers.
#include "records/progress_chart.h"

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

// Flattens the bands to low/high pairs so a whole ladder compares in one expectation.
std::vector<std::pair<int, int>> ranges(const ProgressChart& chart) {
    std::vector<std::pair<int, int>> out;
    for (const ChartBand& b : chart.bands)
        out.emplace_back(b.low, b.high);
    return out;
}

// The scores come back in the order given, not sorted.
TEST(ProgressChart, KeepsThePlayOrderAndAveragesEveryGame) {
    const ProgressChart chart = progress_chart({96, 105, 88, 122}, RankScale::game);
    EXPECT_EQ(chart.scores, (std::vector<int> {96, 105, 88, 122}));
    EXPECT_TRUE(chart.has_average);
    EXPECT_EQ(chart.average, 103) << "411 / 4 = 102.75";
}

// 97.5 rounds up to 98 but 96.5 rounds down to 96, each to the even neighbour, so plain
// round-half-up would fail one of them.
TEST(ProgressChart, AverageRoundsHalvesToEven) {
    EXPECT_EQ(progress_chart({97, 98}, RankScale::game).average, 98) << "97.5";
    EXPECT_EQ(progress_chart({96, 97}, RankScale::game).average, 96) << "96.5";
}

// Eight bands cover 0 to 130 with no gap: each low is the previous high plus one.
TEST(ProgressChart, GameBandsFollowTheGameRanks) {
    const ProgressChart chart = progress_chart({96}, RankScale::game);
    EXPECT_EQ(chart.low, 0);
    EXPECT_EQ(chart.high, 130);
    EXPECT_EQ(ranges(chart), (std::vector<std::pair<int, int>> {{0, 79},
                                                                {80, 89},
                                                                {90, 99},
                                                                {100, 109},
                                                                {110, 114},
                                                                {115, 119},
                                                                {120, 122},
                                                                {123, 130}}));
    // The bands read as the summary's ladders do: rank 2 is "Master Learner"
    // there, though the promotion panel calls it "Advanced Learner".
    EXPECT_EQ(chart.bands[2].name, "Master Learner");
    EXPECT_EQ(chart.bands[6].name, "Rocket Scientist");
    EXPECT_EQ(chart.bands[7].name, "Einstein");
}

// The IQ ladder spans 0 to 100; its first, seventh and last bands are checked, and it shares band
// names with the game ladder.
TEST(ProgressChart, IqBandsFollowTheIqRanks) {
    const ProgressChart chart = progress_chart({85, 100}, RankScale::iq_test);
    EXPECT_EQ(chart.low, 0);
    EXPECT_EQ(chart.high, 100);
    EXPECT_EQ(ranges(chart).front(), (std::pair<int, int> {0, 19}));
    EXPECT_EQ(ranges(chart)[6], (std::pair<int, int> {90, 98}));
    EXPECT_EQ(ranges(chart).back(), (std::pair<int, int> {99, 100}));
    EXPECT_EQ(chart.bands[2].name, "Master Learner");
}

// -35 pulls the foot down to -40 and 151 the top up to 160, and the end bands stretch to meet
// them.
TEST(ProgressChart, ScoresOutsideTheScaleWidenTheRange) {
    const ProgressChart chart = progress_chart({-35, 151}, RankScale::game);
    EXPECT_EQ(chart.low, -40);
    EXPECT_EQ(chart.high, 160);
    EXPECT_EQ(chart.bands.front().low, -40) << "the lowest band reaches the foot";
    EXPECT_EQ(chart.bands.back().high, 160) << "the highest band reaches the top";
}

// With no scores there is no average, yet the full eight-band ladder is still built.
TEST(ProgressChart, NoGamesNoAverage) {
    const ProgressChart chart = progress_chart({}, RankScale::iq_test);
    EXPECT_TRUE(chart.scores.empty());
    EXPECT_FALSE(chart.has_average);
    EXPECT_EQ(chart.bands.size(), 8u);
}

} // namespace
} // namespace cosmo::test
