#pragma once

#include "levels/level.h"
#include "matching/matching_deal.h"

#include <array>

namespace cosmo {

// One round of window B: three subjects, six cards. Positions, the bonus
// subject and the deal of one category are dealt as in every matching window
// (matching_deal.h).
using RoundDeal = MatchingDeal<3>;

// Deals the round's three subjects from the area (0 = All Universe, category
// by category; 1..5 = that category) and sets last_round when the area is
// exhausted. Every subject of the area is dealt once before any repeats.
void deal_subjects(DealCursor& cursor, std::array<int, 61>& subject_used,
                   const Catalogue& catalogue, int subject_area, const DrawFn& draw,
                   RoundDeal& deal);
// Picks the clues: one per subject; level 1 one of the first two (shown only
// on the review); game type 5 two different ones.
void deal_clues(const Catalogue& catalogue, Level level, GameType game_type, const DrawFn& draw,
                RoundDeal& deal);

// The whole deal of one round in the game's order: subjects, positions, bonus
// subject, clues.
RoundDeal deal_round(DealCursor& cursor, std::array<int, 61>& subject_used,
                     const Catalogue& catalogue, int subject_area, Level level, GameType game_type,
                     const DrawFn& draw);

} // namespace cosmo
