#include "players/score_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace cosmo {
namespace {

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

TEST(ScoreTexts, SignedTextPutsABlankOrMinusBeforeTheDigits) {
    EXPECT_EQ(signed_text(105), " 105");
    EXPECT_EQ(signed_text(0), " 0");
    EXPECT_EQ(signed_text(-16), "-16");
    EXPECT_EQ(signed_text(1240), " 1240");
    EXPECT_EQ(signed_text(-100), "-100");
}

TEST(ScoreTexts, CaptionKeepsItsRunsOfBlanks) {
    EXPECT_EQ(summary_caption(3, "The Nine Planets"), " Cosmolark " + blanks(10) + "Level 3" +
                                                          blanks(10) + "The Nine Planets" +
                                                          blanks(9) + "Review Screen");
    EXPECT_EQ(summary_caption(-1, "All Universe (Everything)"),
              " Cosmolark " + blanks(7) + "IQ Game " + blanks(10) + "All Universe (Everything)" +
                  blanks(9) + "Review Screen");
}

TEST(ScoreTexts, LabelsOfLevelAndGameCount) {
    EXPECT_EQ(level_title(3), " LEVEL 3");
    EXPECT_EQ(level_title(7), " LEVEL 7");
    EXPECT_EQ(level_title(-1), " IQ Game");
    EXPECT_EQ(last_games_text(2), "Your last  2 Game");
    EXPECT_EQ(last_games_text(10), "Your last  10 Game");
    EXPECT_EQ(last_games_text(0), "Your last  0 Game");
    EXPECT_EQ(rank_games_text(2), "For Your Last  2 Games");
    EXPECT_EQ(rank_games_text(10), "For Your Last  10 Games");
}

TEST(ScoreTexts, HighScoresLineHasOneBlankBeforeAndThreeAfterEachScore) {
    EXPECT_EQ(high_scores_text({}), "Your Highest Scores:  ");
    EXPECT_EQ(high_scores_text({110, 98, -16}), "Your Highest Scores:   110    98    -16   ");
}

} // namespace
} // namespace cosmo
