#include "matching/deal_draws.h"

#include "content/catalogue.h"

#include <algorithm>

namespace cosmo {

void start_new_deal(DealCursor& cursor, std::array<int, 61>& subject_used) {
    cursor = DealCursor {};
    cursor.current_category = 1;
    cursor.previous_category = 1;
    subject_used.fill(0);
}

int dealable_subjects(const Catalogue& catalogue) {
    return std::clamp(catalogue.subject_count, 0, max_dealt_subjects);
}

int category_of(const Catalogue& catalogue, int subject) {
    if (subject < 0 || subject >= static_cast<int>(catalogue.subject_category.size())) return 0;
    return catalogue.subject_category[static_cast<std::size_t>(subject)];
}

int members_in(const Catalogue& catalogue, int category) {
    if (category < 0 || category >= static_cast<int>(catalogue.category_subject_count.size()))
        return 0;
    return std::clamp(catalogue.category_subject_count[static_cast<std::size_t>(category)], 0,
                      max_category_members);
}

int member_subject(const Catalogue& catalogue, int category, int m) {
    int count = 0;
    for (int s = 1; s <= dealable_subjects(catalogue); ++s)
        if (category_of(catalogue, s) == category && ++count == m) return s;
    return 0;
}

int clue_count(const Catalogue& catalogue, int subject) {
    if (subject < 0 || subject >= static_cast<int>(catalogue.subject_item_count.size()) ||
        subject >= static_cast<int>(catalogue.item_texts.size()))
        return 0;
    int n = catalogue.subject_item_count[static_cast<std::size_t>(subject)];
    int stored = static_cast<int>(catalogue.item_texts[static_cast<std::size_t>(subject)].size());
    return std::clamp(n, 0, std::max(stored - 1, 0));
}

int& used_flag(std::array<int, 61>& subject_used, int subject) {
    return subject_used[static_cast<std::size_t>(std::clamp(subject, 0, 60))];
}

void deal_from_category(int& used_count, int& last_round, std::array<int, 61>& subject_used,
                        const Catalogue& catalogue, int category, const DrawFn& draw,
                        std::span<int> round_subject) {
    const int subjects = dealable_subjects(catalogue);
    for (std::size_t m = 1; m < round_subject.size(); ++m) {
        const int s = draw_until(draw, subjects, [&](int t) {
            return category_of(catalogue, t) == category && used_flag(subject_used, t) != 1;
        });
        round_subject[m] = s;
        if (s == 0) {
            last_round = 1;
            continue;
        }
        used_flag(subject_used, s) = 1;
        used_count += 1;
        if (used_count == members_in(catalogue, category)) {
            last_round = 1;
            subject_used.fill(0);
            for (std::size_t j = 1; j <= m; ++j)
                used_flag(subject_used, round_subject[j]) = 1;
        }
    }
}

void draw_two_clues(const DrawFn& draw, int n, int& pick, int& pick_2) {
    pick = pick_2 = 1;
    for (int tries = 0; n >= 2 && tries < (1 << 20); ++tries) {
        pick = draw(n);
        pick_2 = draw(n);
        if (pick != pick_2) break;
    }
}

} // namespace cosmo
