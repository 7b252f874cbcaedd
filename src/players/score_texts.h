#pragma once

#include "levels/level.h"
#include "platform/translation.h"

#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

// The texts of the score summary window, built from numbers and the
// program-wide variables.

// A number as the summary shows it: its digits after a blank when it is zero
// or positive, after "-" when negative (105 -> " 105", -16 -> "-16").
std::string signed_text(long long value);

// The window caption for a game level (level > 0) or the IQ test.
std::string summary_caption(Level level, std::string_view subject_area_title,
                            const Translate& tx = english);

// " LEVEL 3" for a game level, " IQ Game" for the IQ test.
std::string level_title(Level level, const Translate& tx = english);

// "Your last  2 Game" and "For Your Last  2 Games" for N games.
std::string last_games_text(int shown_count, const Translate& tx = english);
std::string rank_games_text(int shown_count, const Translate& tx = english);

// "Your Highest Scores:  " then " 105   " for each of the scores given.
std::string high_scores_text(const std::vector<int>& highest, const Translate& tx = english);

} // namespace cosmo
