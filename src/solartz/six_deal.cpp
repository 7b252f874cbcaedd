#include "solartz/six_deal.h"

#include "content/catalogue.h"
#include "levels/game_tables.h"
#include "platform/index.h"

#include <algorithm>

namespace cosmo {

namespace {

// All Universe: member indexes of the current category, drawn without
// repeats; a category that runs out within the round is continued by the
// next one, and when the last category runs out the round is filled with
// subjects of the earlier categories and becomes the last.
void deal_all_universe(DealCursor& cursor, std::array<int, 61>& subject_used,
                       const Catalogue& catalogue, const DrawFn& draw, SixDeal& deal) {
    const int categories = std::clamp(catalogue.category_count, 0, 7);
    if (cursor.current_category < 1 || cursor.current_category > categories)
        cursor.current_category = 1;
    auto used = [&](int m) -> int& { return cursor.category_used[at(m)]; };
    auto clear_used = [&] {
        for (int m = 1; m <= max_category_members; ++m)
            used(m) = 0;
    };
    std::array<int, 7> member {};

    // Draws a member index for each pair first..last of the current category.
    // Returns the pair at which the category ran out, or 0.
    auto draw_members = [&](int first, int last) {
        const int size = members_in(catalogue, cursor.current_category);
        for (int m = first; m <= last; ++m) {
            member[at(m)] = draw_until(draw, size, [&](int t) { return used(t) != 1; });
            if (member[at(m)] == 0) return m; // a damaged table: nothing left
            used(member[at(m)]) = 1;
            cursor.used_count += 1;
            if (cursor.used_count >= size) return m;
        }
        return 0;
    };
    auto to_subjects = [&](int first, int last) {
        for (int j = first; j <= last; ++j) {
            const int s = member_subject(catalogue, cursor.current_category, member[at(j)]);
            deal.round_subject[at(j)] = s;
            if (s > 0) used_flag(subject_used, s) = 1;
        }
    };

    const int ran_out = draw_members(1, 6);
    if (ran_out == 0) {
        to_subjects(1, 6);
        return;
    }
    clear_used();
    to_subjects(1, ran_out);
    const int finished = cursor.current_category;
    cursor.current_category += 1;
    if (cursor.current_category > categories) {
        // Every category has been dealt: the rest of the round repeats
        // subjects of the earlier categories, and the game ends with it.
        cursor.last_round = 1;
        subject_used.fill(0);
        for (int j = 1; j <= ran_out; ++j)
            used_flag(subject_used, deal.round_subject[at(j)]) = 1;
        for (int j = ran_out + 1; j <= 6; ++j) {
            const int s = draw_until(draw, dealable_subjects(catalogue), [&](int t) {
                return category_of(catalogue, t) != finished && category_of(catalogue, t) > 0 &&
                       used_flag(subject_used, t) != 1;
            });
            deal.round_subject[at(j)] = s;
            if (s > 0) used_flag(subject_used, s) = 1;
        }
        return;
    }
    cursor.used_count = 0;
    if (ran_out == 6) return;
    const int next_ran_out = draw_members(ran_out + 1, 6);
    to_subjects(ran_out + 1, 6);
    if (next_ran_out != 0) {
        // A category smaller than the rest of a round (a damaged table):
        // its members are all dealt, move on.
        clear_used();
        cursor.used_count = 0;
        cursor.current_category += 1;
        if (cursor.current_category > categories) cursor.last_round = 1;
    }
}

} // namespace

void deal_six_clues(const Catalogue& catalogue, GameType game_type, const DrawFn& draw,
                    SixDeal& deal) {
    for (int k = 1; k <= 6; ++k) {
        const int n = clue_count(catalogue, deal.round_subject[at(k)]);
        deal.clue_pick[at(k)] = std::clamp(draw(std::max(n, 1)), 1, std::max(n, 1));
        if (game_type == GameType::clue_pairs)
            draw_two_clues(draw, n, deal.clue_pick[at(k)], deal.clue_pick_2[at(k)]);
    }
}

SixDeal deal_six_round(DealCursor& cursor, std::array<int, 61>& subject_used,
                       const Catalogue& catalogue, int subject_area, GameType game_type,
                       const DrawFn& draw) {
    SixDeal deal;
    deal_area_subjects(cursor, subject_used, catalogue, subject_area, draw, deal,
                       deal_all_universe);
    // Window A's game ends with every subject free again.
    if (cursor.last_round == 1) subject_used.fill(0);
    deal_positions(draw, deal);
    deal_bonus_subject(draw, deal);
    deal_six_clues(catalogue, game_type, draw, deal);
    return deal;
}

} // namespace cosmo
