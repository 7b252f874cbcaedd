#include "records/ranks.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace cosmo {
namespace {

TEST(Ranks, ScaleFollowsTheLevel) {
    EXPECT_EQ(scale_for_level(-1), RankScale::iq_test);
    EXPECT_EQ(scale_for_level(0), RankScale::iq_test);
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(scale_for_level(level), RankScale::game) << level;
}

TEST(Ranks, ScoreBandsOfBothScales) {
    struct Case {
        RankScale scale;
        int score;
        int rank;
        const char* name;
    };
    const RankScale g = RankScale::game;
    const RankScale iq = RankScale::iq_test;
    const Case cases[] = {
        {g, -1001, 7, "Einstein"},
        {g, -1000, 0, "Novice"},
        {g, 79, 0, "Novice"},
        {g, 80, 1, "Learner"},
        {g, 89, 1, "Learner"},
        {g, 90, 2, "Advanced Learner"},
        {g, 95, 2, "Advanced Learner"},
        {g, 99, 2, "Advanced Learner"},
        {g, 100, 3, "Junior Scientist"},
        {g, 109, 3, "Junior Scientist"},
        {g, 110, 4, "Scientist"},
        {g, 114, 4, "Scientist"},
        {g, 115, 5, "Master Scientist"},
        {g, 119, 5, "Master Scientist"},
        {g, 120, 6, "Rocket Scientist"},
        {g, 122, 6, "Rocket Scientist"},
        {g, 123, 7, "Einstein"},
        {g, 32767, 7, "Einstein"},
        {iq, -1001, 7, "Einstein"},
        {iq, -1000, 0, "Novice"},
        {iq, 19, 0, "Novice"},
        {iq, 20, 1, "Learner"},
        {iq, 39, 1, "Learner"},
        {iq, 40, 2, "Master Learner"},
        {iq, 59, 2, "Master Learner"},
        {iq, 60, 3, "Junior Scientist"},
        {iq, 69, 3, "Junior Scientist"},
        {iq, 70, 4, "Scientist"},
        {iq, 79, 4, "Scientist"},
        {iq, 80, 5, "Master Scientist"},
        {iq, 89, 5, "Master Scientist"},
        {iq, 90, 6, "Rocket Scientist"},
        {iq, 95, 6, "Rocket Scientist"},
        {iq, 98, 6, "Rocket Scientist"},
        {iq, 99, 7, "Einstein"},
        {iq, 100, 7, "Einstein"},
    };
    for (const Case& c : cases) {
        const int rank = rank_of(c.score, c.scale);
        EXPECT_EQ(rank, c.rank) << c.score;
        EXPECT_EQ(rank_name(rank, c.scale), c.name) << c.score;
    }
}

TEST(Ranks, LaddersReadAsDesignedForGames) {
    const std::array<const char*, 16> expected {"  0   Novice",
                                                "  80   Learner",
                                                "  90   Master Learner",
                                                "  100   Junior Scientist",
                                                "  110   Scientist",
                                                "  115   Master Scientist",
                                                "  120    Rocket Scientist",
                                                "  123   Einstein",
                                                " 0   Novice",
                                                "  80   Learner",
                                                "  90   Master Learner",
                                                "  100   Junior Scientist",
                                                "  110   Scientist",
                                                "  115   Master Scientist",
                                                "  120   Rocket Scientist",
                                                "  123   Einstein"};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(ladder_caption(i, RankScale::game), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(Ranks, LaddersOfTheIqTestKeepOnlyRankZero) {
    const std::array<const char*, 8> expected {"",
                                               " 20 Learner",
                                               " 40 Master Learner",
                                               "  60 Junior Scientist",
                                               "  70 Scientist",
                                               "  80 Master Scientist",
                                               "  90 Rocket Scientist",
                                               "  98 Einstein"};
    EXPECT_EQ(ladder_caption(0, RankScale::iq_test), "  0   Novice");
    EXPECT_EQ(ladder_caption(8, RankScale::iq_test), " 0   Novice");
    for (int k = 1; k < 8; ++k) {
        EXPECT_EQ(ladder_caption(k, RankScale::iq_test), expected[static_cast<std::size_t>(k)]);
        EXPECT_EQ(ladder_caption(8 + k, RankScale::iq_test), expected[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(ladder_caption(16, RankScale::game), "");
    EXPECT_EQ(ladder_caption(-1, RankScale::iq_test), "");
}

TEST(Ranks, LadderNamesAreTheCaptionsWithoutTheirScores) {
    const std::vector<std::string> names {"Novice",           "Learner",   "Master Learner",
                                          "Junior Scientist", "Scientist", "Master Scientist",
                                          "Rocket Scientist", "Einstein"};
    for (RankScale scale : {RankScale::game, RankScale::iq_test})
        for (int k = 0; k < rank_count; ++k)
            EXPECT_EQ(ladder_name(k, scale), names[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(rank_name(2, RankScale::game), "Advanced Learner") << "the rank keeps its own name";
    EXPECT_EQ(ladder_name(8, RankScale::game), "");
    EXPECT_EQ(ladder_name(-1, RankScale::iq_test), "");
}

TEST(Ranks, PromotionNeedsARiseIntoAnotherRank) {
    struct Case {
        const char* what;
        RankScale scale;
        int last_average;
        int previous_average;
        bool promoted;
    };
    const Case cases[] = {
        {"advanced learner to junior scientist", RankScale::game, 101, 99, true},
        {"rise within junior scientist", RankScale::game, 108, 103, false},
        {"ten games or fewer", RankScale::game, 101, 0, false},
        {"falling average", RankScale::game, 99, 101, false},
        {"same average", RankScale::game, 100, 100, false},
        {"negative previous average", RankScale::game, 85, -5, false},
        {"two ranks at once", RankScale::game, 120, 95, true},
        {"iq test", RankScale::iq_test, 60, 59, true},
        {"iq test within a rank", RankScale::iq_test, 95, 91, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_promotion(c.last_average, c.previous_average, c.scale), c.promoted) << c.what;
}

TEST(Ranks, PromotionTexts) {
    EXPECT_EQ(congratulations_text("Ann"), "Congratulations, Ann!!!!");
    EXPECT_EQ(old_rank_text("Advanced Learner"), "Your old rank was Advanced Learner.");
    EXPECT_EQ(new_rank_text("Junior Scientist"), "Your new rank is Junior Scientist.");
}

// Plays the ticks on a ladder whose labels all start shown and returns, after
// each tick, the ranks hidden.
std::vector<std::set<int>> play_ladder(int rank, int ticks) {
    std::array<bool, 8> shown {};
    shown.fill(true);
    std::vector<std::set<int>> hidden_after;
    for (int tick = 1; tick <= ticks; ++tick) {
        for (const LadderChange& c : ladder_tick(rank, tick))
            shown[static_cast<std::size_t>(c.rank)] = c.visible;
        std::set<int> hidden;
        for (int k = 0; k < 8; ++k)
            if (!shown[static_cast<std::size_t>(k)]) hidden.insert(k);
        hidden_after.push_back(hidden);
    }
    return hidden_after;
}

TEST(RankAnimation, RankZeroBlinksFromTheSecondTick) {
    EXPECT_EQ(play_ladder(0, 5), (std::vector<std::set<int>> {{}, {0}, {}, {0}, {}}));
}

TEST(RankAnimation, GapClimbsToRankThreeThenItBlinks) {
    EXPECT_EQ(play_ladder(3, 8),
              (std::vector<std::set<int>> {{0}, {1}, {2}, {3}, {}, {3}, {}, {3}}));
}

TEST(RankAnimation, GapClimbsTheWholeLadderToEinstein) {
    auto hidden = play_ladder(7, 10);
    for (int tick = 1; tick <= 7; ++tick)
        EXPECT_EQ(hidden[static_cast<std::size_t>(tick - 1)], std::set<int> {tick - 1}) << tick;
    EXPECT_EQ(hidden[7], std::set<int> {7});
    EXPECT_EQ(hidden[8], std::set<int> {});
}

TEST(RankAnimation, EachTickShowsTheLabelBelowBeforeTouchingTheRank) {
    // Rank 3, tick 2: the gap moves from rank 0 to rank 1.
    EXPECT_EQ(ladder_tick(3, 2), (std::vector<LadderChange> {{1, false}, {0, true}}));
    // Rank 3, tick 4: rank 2 comes back, rank 3 hides (even tick).
    EXPECT_EQ(ladder_tick(3, 4), (std::vector<LadderChange> {{2, true}, {3, false}}));
    EXPECT_TRUE(ladder_tick(3, 0).empty());
}

TEST(RankAnimation, TickCounterStaysIn16BitsAndKeepsBlinking) {
    EXPECT_EQ(next_tick(0), 1);
    EXPECT_EQ(next_tick(41), 42);
    EXPECT_EQ(next_tick(32766), 32767);
    EXPECT_EQ(next_tick(32767), 32766);
    // Past the top the blink still alternates.
    int tick = 32765;
    bool last_shown = ladder_tick(3, tick).back().visible;
    for (int i = 0; i < 6; ++i) {
        tick = next_tick(tick);
        bool shown = ladder_tick(3, tick).back().visible;
        EXPECT_NE(shown, last_shown) << tick;
        last_shown = shown;
    }
}

} // namespace
} // namespace cosmo
