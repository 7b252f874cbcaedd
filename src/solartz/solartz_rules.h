#pragma once

#include "matching/round_scoring.h"

namespace cosmo {

// The numbers that make Solartz's game differ from Solarez's.

// Six pairs of 16 points: the sixth right pair of a flawless round makes 96.
inline constexpr PointScheme six_pair_points {16, 6};

// The time bonus by game type, from the level table: 1 (level 4) 42 s -
// elapsed, 2 (level 5) 35 s - elapsed, 5 (level 7) 0.33 x (90 s - elapsed);
// others nothing.
TimeBonusRule window_a_time_rule(GameType game_type);

// Rounds that Solartz announces for a subject area 0..5 (0 outside): with
// six subjects a round, the rounds that show every subject of the area once.
int window_a_rounds_in_area(int subject_area);

// True for the levels that Solartz plays (4, 5 and 7).
bool is_window_a_level(Level level);

} // namespace cosmo
