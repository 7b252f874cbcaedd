#pragma once

#include "matching/deal_draws.h"

#include <array>

namespace cosmo {

// One round of three subjects. Arrays are indexed 1..3 by round subject k
// and position_perm 1..6, as the positions are numbered when dealing.
struct RoundDeal {
    std::array<int, 4> round_subject {};
    std::array<int, 4> card_a_pos {};
    std::array<int, 4> card_b_pos {};
    std::array<int, 7> position_perm {};
    std::array<int, 4> clue_pick {};
    std::array<int, 4> clue_pick_2 {};
    int zany_subject = 0;

    // The round subject k (1..3) whose card lies at board index 0..5, or 0.
    int subject_index_at(int board_index) const;
};

// Deals the round's three subjects from the area (0 = All Universe, category
// by category; 1..5 = that category) and sets last_round when the area is
// exhausted. Every subject of the area is dealt once before any repeats.
void deal_subjects(DealCursor& cursor, std::array<int, 61>& subject_used,
                   const Catalogue& catalogue, int subject_area, const DrawFn& draw,
                   RoundDeal& deal);
// Lays the six cards out as a random permutation of the positions.
void deal_positions(const DrawFn& draw, RoundDeal& deal);
// Picks the subject of the bonus question among the round's three.
void deal_bonus_subject(const DrawFn& draw, RoundDeal& deal);
// Picks the clues: one per subject; level 1 one of the first two (shown only
// on the review); game type 5 two different ones.
void deal_clues(const Catalogue& catalogue, int level, int game_type, const DrawFn& draw,
                RoundDeal& deal);

// The whole deal of one round in the game's order: subjects, positions, bonus
// subject, clues.
RoundDeal deal_round(DealCursor& cursor, std::array<int, 61>& subject_used,
                     const Catalogue& catalogue, int subject_area, int level, int game_type,
                     const DrawFn& draw);

} // namespace cosmo
