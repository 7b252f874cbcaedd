#include "solarez/round_deal.h"

#include "content/catalogue.h"
#include "levels/game_tables.h"

#include <algorithm>

namespace cosmo {

namespace {

void deal_all_universe(DealCursor& cursor, std::array<int, 61>& subject_used,
                       const Catalogue& catalogue, const DrawFn& draw, RoundDeal& deal) {
    int categories = std::clamp(catalogue.category_count, 0, 7);
    if (cursor.current_category < 1 || cursor.current_category > categories)
        cursor.current_category = 1;
    const int category = cursor.current_category;
    const int n = members_in(catalogue, category);
    auto used = [&](int m) -> int& { return cursor.category_used[static_cast<std::size_t>(m)]; };
    if (category != cursor.previous_category) {
        cursor.used_count = 0;
        for (int m = 1; m <= n; ++m)
            used(m) = 0;
    }
    cursor.previous_category = category;
    bool exhausted = false;

    std::array<int, 4> member {};
    for (int k = 1; k <= 3 && !exhausted; ++k) {
        member[k] = draw_until(draw, n, [&](int m) { return used(m) == 0; });
        if (member[k] == 0) {
            exhausted = true; // nothing left to deal: a damaged table
            break;
        }
        used(member[k]) = 1;
        cursor.used_count += 1;
        if (cursor.used_count >= n) {
            // The last undealt member: fill the round with members dealt before.
            exhausted = true;
            for (int j = k + 1; j <= 3; ++j)
                member[j] = draw_until(draw, n, [&](int m) {
                    for (int i = 1; i < j; ++i)
                        if (member[static_cast<std::size_t>(i)] == m) return false;
                    return true;
                });
        }
    }
    for (int k = 1; k <= 3; ++k) {
        int s = member_subject(catalogue, category, member[static_cast<std::size_t>(k)]);
        deal.round_subject[static_cast<std::size_t>(k)] = s;
        if (s > 0) used_flag(subject_used, s) = 1;
    }
    if (exhausted) {
        cursor.current_category += 1;
        if (cursor.current_category > categories) {
            cursor.last_round = 1;
            cursor.current_category = 0;
            cursor.used_count = 0;
            for (int m = 1; m <= n; ++m)
                used(m) = 0;
        }
    }
}

} // namespace

void deal_subjects(DealCursor& cursor, std::array<int, 61>& subject_used,
                   const Catalogue& catalogue, int subject_area, const DrawFn& draw,
                   RoundDeal& deal) {
    deal_area_subjects(cursor, subject_used, catalogue, subject_area, draw, deal,
                       deal_all_universe);
}

void deal_clues(const Catalogue& catalogue, Level level, GameType game_type, const DrawFn& draw,
                RoundDeal& deal) {
    for (std::size_t k = 1; k <= 3; ++k) {
        const int n = clue_count(catalogue, deal.round_subject[k]);
        int& pick = deal.clue_pick[k];
        int& pick_2 = deal.clue_pick_2[k];
        pick = draw(n);
        // Level 1 shows no clue on the board; the review shows one of the first two.
        if (level == 1) pick = std::min(draw(2), std::max(n, 1));
        if (game_type == GameType::clue_pairs) draw_two_clues(draw, n, pick, pick_2);
    }
}

RoundDeal deal_round(DealCursor& cursor, std::array<int, 61>& subject_used,
                     const Catalogue& catalogue, int subject_area, Level level, GameType game_type,
                     const DrawFn& draw) {
    RoundDeal deal;
    deal_subjects(cursor, subject_used, catalogue, subject_area, draw, deal);
    deal_positions(draw, deal);
    deal_bonus_subject(draw, deal);
    deal_clues(catalogue, level, game_type, draw, deal);
    return deal;
}

} // namespace cosmo
