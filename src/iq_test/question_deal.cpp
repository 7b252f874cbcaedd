#include "iq_test/question_deal.h"

#include "content/catalogue.h"

#include <algorithm>

namespace cosmo {

namespace {

int item_count(const Catalogue& catalogue, int subject) {
    if (subject < 0 || subject >= static_cast<int>(catalogue.subject_item_count.size())) return 0;
    // A negative count from a damaged file offers no clue rather than shifting the ranges.
    return std::max(0, catalogue.subject_item_count[static_cast<unsigned>(subject)]);
}

} // namespace

int question_category(int subject_area, int question_number) {
    if (subject_area >= 1 && subject_area <= 5) return subject_area;
    const int n = std::clamp(question_number, 1, iq_question_count);
    return (n - 1) / 4 + 1;
}

std::vector<int> category_subjects(const Catalogue& catalogue, int category) {
    std::vector<int> subjects;
    const int last =
        std::min(catalogue.subject_count, static_cast<int>(catalogue.subject_category.size()) - 1);
    for (int s = 1; s <= last; ++s)
        if (catalogue.subject_category[static_cast<unsigned>(s)] == category) subjects.push_back(s);
    return subjects;
}

int clue_total(const Catalogue& catalogue, int category) {
    int total = 0;
    for (int s : category_subjects(catalogue, category))
        total += item_count(catalogue, s);
    return total;
}

int avoid_repeats(int pick, int total, const int* earlier, int earlier_count, const DrawFn& draw) {
    for (int pass = 0; pass < 3; ++pass)
        for (int j = 0; j < earlier_count; ++j)
            if (earlier[j] == pick) pick = draw(total);
    return pick;
}

CluePlace find_clue(const Catalogue& catalogue, int category, int pick) {
    int offset = 0;
    for (int s : category_subjects(catalogue, category)) {
        const int count = item_count(catalogue, s);
        if (offset < pick && pick <= offset + count) return {s, pick - offset};
        offset += count;
    }
    return {};
}

IqQuestion deal_question(const Catalogue& catalogue, int subject_area, int question_number,
                         QuestionPicks& picks, const DrawFn& draw) {
    IqQuestion q;
    const int n = std::clamp(question_number, 1, iq_question_count);
    q.category = question_category(subject_area, n);
    const int total = clue_total(catalogue, q.category);

    int pick = draw(std::max(total, 1));
    if (subject_area >= 1 && subject_area <= 5) {
        pick = avoid_repeats(pick, total, &picks.question_picks[1], n - 1, draw);
    } else {
        const int position = n % 4 == 0 ? 4 : n % 4;
        pick = avoid_repeats(pick, total, &picks.block_picks[1], position - 1, draw);
        picks.block_picks[static_cast<unsigned>(position)] = pick;
    }
    picks.question_picks[static_cast<unsigned>(n)] = pick;

    if (total > 0) {
        q.pick = pick;
        const CluePlace place = find_clue(catalogue, q.category, pick);
        q.answer_subject = place.subject;
        q.clue = place.clue;
    }
    for (int s : category_subjects(catalogue, q.category)) {
        if (static_cast<int>(q.card_subjects.size()) == iq_card_count) break;
        if (s == q.answer_subject) q.answer_card = static_cast<int>(q.card_subjects.size());
        q.card_subjects.push_back(s);
    }
    // A damaged catalogue with more than nine subjects in a category: the
    // answer must still be among the cards, so it takes the last place.
    if (q.answer_subject != 0 && q.answer_card < 0) {
        q.answer_card = static_cast<int>(q.card_subjects.size()) - 1;
        q.card_subjects.back() = q.answer_subject;
    }
    return q;
}

int card_name_points(const std::string& name) {
    return name.size() > 11 ? 6 : 8;
}

int essay_caret_position(int paragraph_start, int text_length) {
    return std::clamp(paragraph_start + 1000, 0, std::max(text_length, 0));
}

int guide_left(int cell) {
    return 100 + 120 * (cell % 3);
}

int guide_top(int cell) {
    return 100 + 130 * (cell / 3);
}

} // namespace cosmo
