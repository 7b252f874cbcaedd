#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace cosmo {

struct Catalogue;

// The IQ test's questions: which category a question asks about, which clue
// it asks, and which subjects are offered as cards. Pure rules; chance comes
// in through `draw` (a draw from 1..n).

inline constexpr int iq_question_count = 20;
inline constexpr int iq_card_count = 9;
inline constexpr int iq_points_per_answer = 5;

using DrawFn = std::function<int(int)>;

// The picks drawn so far in a test. Index 0 is unused in both tables.
struct QuestionPicks {
    std::array<int, iq_question_count + 1> question_picks {}; // per question 1..20
    std::array<int, 5> block_picks {}; // per position 1..4 of a block (All Universe)
};

// A dealt question: the clue and its subject, and the cards in order.
struct IqQuestion {
    int category = 0;
    int pick = 0;                   // ordinal of the clue among the category's clues; 0: none
    int answer_subject = 0;         // 0 when the category holds no clue at all
    int clue = 0;                   // the clue's item number within answer_subject
    int answer_card = -1;           // card 0..8 of answer_subject, -1 when not offered
    std::vector<int> card_subjects; // subjects of cards 0.. (at most nine)
};

// The category of a question: the chosen area 1..5 itself; for All Universe
// (0) four questions per category, 1-4 category 1, ..., 17-20 category 5.
int question_category(int subject_area, int question_number);

// The subjects of a category in ascending number (only those the catalogue holds).
std::vector<int> category_subjects(const Catalogue& catalogue, int category);

// Sum of the clue counts of the category's subjects.
int clue_total(const Catalogue& catalogue, int category);

// Up to three passes over the earlier picks: each equal entry draws a new pick
// from 1..total. A match in the last pass stays.
int avoid_repeats(int pick, int total, const int* earlier, int earlier_count, const DrawFn& draw);

// The subject whose range of clue ordinals holds the pick, walking the
// category's subjects in ascending number; {0, 0} when none does.
struct CluePlace {
    int subject = 0;
    int clue = 0;
};
CluePlace find_clue(const Catalogue& catalogue, int category, int pick);

// Deals question `question_number` (1..20) for the subject area: draws the
// pick, avoids repeats (over the whole test in a category, within the block
// of four in All Universe), records it in `picks`, finds the clue and lays out
// the cards.
IqQuestion deal_question(const Catalogue& catalogue, int subject_area, int question_number,
                         QuestionPicks& picks, const DrawFn& draw);

// Point size of a card's name: 8, or 6 when the name has more than 11 characters.
int card_name_points(const std::string& name);

// Where the caret goes in the essay: 1000 characters after the start of the
// clue sentence's paragraph, at most the end of the text.
int essay_caret_position(int paragraph_start, int text_length);

// The top-left corner of grid cell 0..8's placement guide: columns at 100,
// 220, 340 and rows at 100, 230, 360.
int guide_left(int cell);
int guide_top(int cell);

} // namespace cosmo
