#pragma once

#include "levels/level.h"
#include "matching/matching_deal.h"

#include <array>

namespace cosmo {

// One round of window A: six subjects, twelve cards. Positions and the
// bonus subject are dealt as in every matching window (matching_deal.h).
using SixDeal = MatchingDeal<6>;

// One clue per subject; for game type 5 two different clues.
void deal_six_clues(const Catalogue& catalogue, GameType game_type, const DrawFn& draw,
                    SixDeal& deal);

// The whole deal in the game's order: six subjects from the area (0 = All
// Universe: the categories in order, a category that runs out continued by
// the next one; 1..5 = that category; last_round set once every subject of
// the area is dealt), positions, bonus subject, clues.
SixDeal deal_six_round(DealCursor& cursor, std::array<int, 61>& subject_used,
                       const Catalogue& catalogue, int subject_area, GameType game_type,
                       const DrawFn& draw);

} // namespace cosmo
