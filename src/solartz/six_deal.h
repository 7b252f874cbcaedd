#pragma once

#include "matching/deal_draws.h"

#include <array>

namespace cosmo {

// One round of window A: six subjects, twelve cards. Arrays are indexed
// 1..6 by round subject k and position_perm 1..12, as the board positions
// are numbered when dealing (position p is card place p - 1).
struct SixDeal {
    std::array<int, 7> round_subject {};
    std::array<int, 7> card_a_pos {};
    std::array<int, 7> card_b_pos {};
    std::array<int, 13> position_perm {};
    std::array<int, 7> clue_pick {};
    std::array<int, 7> clue_pick_2 {};
    int zany_subject = 0;

    // The round subject k (1..6) whose card lies at card place 0..11, or 0.
    int subject_index_at(int card_place) const;
};

// The game's dealing cursors are the shared DealCursor (current_category,
// category_used, used_count, last_round); start_new_deal begins a game.

// Deals six subjects from the area (0 = All Universe: the categories in
// order, a category that runs out continued by the next one; 1..5 = that
// category) and sets last_round once every subject of the area is dealt.
void deal_six_subjects(DealCursor& cursor, std::array<int, 61>& subject_used,
                       const Catalogue& catalogue, int subject_area, const DrawFn& draw,
                       SixDeal& deal);
// A random permutation of the twelve positions: pair k lies at positions
// perm(k) and perm(k + 6).
void deal_six_positions(const DrawFn& draw, SixDeal& deal);
// The bonus question's subject, one of round subjects 1..3.
void deal_six_bonus_subject(const DrawFn& draw, SixDeal& deal);
// One clue per subject; for game type 5 two different clues.
void deal_six_clues(const Catalogue& catalogue, int game_type, const DrawFn& draw, SixDeal& deal);

// The whole deal in the game's order: subjects, positions, bonus subject, clues.
SixDeal deal_six_round(DealCursor& cursor, std::array<int, 61>& subject_used,
                       const Catalogue& catalogue, int subject_area, int game_type,
                       const DrawFn& draw);

} // namespace cosmo
