#pragma once

#include "matching/deal_draws.h"
#include "platform/index.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cosmo {

// One round of a matching window: Subjects subjects, each on two cards.
// Arrays are indexed 1..Subjects by round subject k and position_perm
// 1..2 * Subjects, as the board positions are numbered when dealing
// (position p is card place p - 1).
template <int Subjects> struct MatchingDeal {
    static constexpr std::size_t slots = Subjects + 1;

    std::array<int, slots> round_subject {};
    std::array<int, slots> card_a_pos {};
    std::array<int, slots> card_b_pos {};
    std::array<int, 2 * Subjects + 1> position_perm {};
    std::array<int, slots> clue_pick {};
    std::array<int, slots> clue_pick_2 {};
    int zany_subject = 0;

    // The round subject k (1..Subjects) whose card lies at card place
    // 0..2 * Subjects - 1, or 0.
    int subject_index_at(int card_place) const {
        for (int k = 1; k <= Subjects; ++k)
            if (card_a_pos[at(k)] == card_place + 1 || card_b_pos[at(k)] == card_place + 1)
                return k;
        return 0;
    }
};

// A window's rule for dealing a round from All Universe.
template <int Subjects>
using AllUniverseDeal = void (*)(DealCursor&, std::array<int, 61>&, const Catalogue&, const DrawFn&,
                                 MatchingDeal<Subjects>&);

// Deals the round's subjects from the area: 0 = All Universe, by the
// window's own rule; 1..5 = that category. The category's count starts
// again once the last round is dealt.
template <int Subjects>
void deal_area_subjects(DealCursor& cursor, std::array<int, 61>& subject_used,
                        const Catalogue& catalogue, int subject_area, const DrawFn& draw,
                        MatchingDeal<Subjects>& deal, AllUniverseDeal<Subjects> all_universe) {
    if (subject_area == 0)
        all_universe(cursor, subject_used, catalogue, draw, deal);
    else
        deal_from_category(cursor.used_count, cursor.last_round, subject_used, catalogue,
                           subject_area, draw, deal.round_subject);
    if (cursor.last_round == 1) cursor.used_count = 0;
}

// Lays the cards out as a random permutation of the positions: pair k lies
// at positions perm(k) and perm(k + Subjects).
template <int Subjects> void deal_positions(const DrawFn& draw, MatchingDeal<Subjects>& deal) {
    draw_permutation(draw, deal.position_perm);
    for (int k = 1; k <= Subjects; ++k) {
        deal.card_a_pos[at(k)] = deal.position_perm[at(k)];
        deal.card_b_pos[at(k)] = deal.position_perm[at(k + Subjects)];
    }
}

// Picks the subject of the bonus question among round subjects 1..3.
template <int Subjects> void deal_bonus_subject(const DrawFn& draw, MatchingDeal<Subjects>& deal) {
    deal.zany_subject = deal.round_subject[at(std::clamp(draw(3), 1, 3))];
}

} // namespace cosmo
