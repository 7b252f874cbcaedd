// The IQ test's question rules: category by question, the clue draw with its
// repeat avoidance, the card list, and the small layout rules.
#include "content/catalogue.h"
#include "iq_test/question_deal.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace cosmo {
namespace {

// The fixed categories of the 38 subjects with a chosen number of clues each.
Catalogue catalogue_with_clues(int clues_per_subject) {
    Catalogue cat;
    load_category_tables(cat);
    for (int s = 1; s <= cat.subject_count; ++s)
        cat.subject_item_count[static_cast<unsigned>(s)] = clues_per_subject;
    return cat;
}

// A draw that answers from a script; an exhausted script fails the test.
struct ScriptedDraw {
    std::deque<int> answers;
    std::vector<int> asked; // the n of every draw
    // Records n before the empty check, so asked lists every draw, even one the script could not
    // answer; returning 1 then lets the test go on to report the failure.
    int operator()(int n) {
        asked.push_back(n);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected draw from 1.." << n;
            return 1;
        }
        int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The lambda captures the script by reference, so the script must outlive the returned DrawFn, and
// the answers it consumes are gone from the test's own script.
DrawFn use(ScriptedDraw& script) {
    return [&script](int n) { return script(n); };
}

// A nonzero area fixes the category for all twenty questions, while area 0 steps through blocks of
// four: questions 1 to 4 give 1, 5 to 8 give 2, 12 gives 3, 13 gives 4 and 17 to 20 give 5.
TEST(IqQuestionDeal, CategoryFollowsTheAreaOrBlocksOfFourInAllUniverse) {
    struct Case {
        int area, question, category;
    };
    for (const Case& c : {Case {3, 1, 3}, Case {3, 20, 3}, Case {5, 9, 5}, Case {0, 1, 1},
                          Case {0, 4, 1}, Case {0, 5, 2}, Case {0, 8, 2}, Case {0, 12, 3},
                          Case {0, 13, 4}, Case {0, 17, 5}, Case {0, 20, 5}}) {
        SCOPED_TRACE(std::to_string(c.area) + " q" + std::to_string(c.question));
        EXPECT_EQ(question_category(c.area, c.question), c.category);
    }
}

TEST(IqQuestionDeal, SubjectsOfACategoryInAscendingNumberWithTheirClueTotal) {
    Catalogue cat = catalogue_with_clues(4);
    EXPECT_EQ(category_subjects(cat, 4), (std::vector<int> {33, 34, 35, 36, 37, 38}));
    EXPECT_EQ(category_subjects(cat, 1), (std::vector<int> {5, 7, 8, 12, 13, 14, 15, 16, 17}));
    // Nine subjects with four clues each make 36, and raising subject 7 from 4 to 10 adds 6,
    // giving 42.
    EXPECT_EQ(clue_total(cat, 1), 36);
    cat.subject_item_count[7] = 10;
    EXPECT_EQ(clue_total(cat, 1), 42);
    // A catalogue cut short offers only the subjects it holds.
    cat.subject_count = 13;
    // With subject_count at 13, the subjects above 13 drop out of category 1.
    EXPECT_EQ(category_subjects(cat, 1), (std::vector<int> {5, 7, 8, 12, 13}));
}

TEST(IqQuestionDeal, PickFallsInTheRangeOfOneSubject) {
    Catalogue cat = catalogue_with_clues(0);
    // Category 1: subject 5 has clues 1-3, 7 none, 8 clues 4-5, 12 clue 6.
    cat.subject_item_count[5] = 3;
    cat.subject_item_count[8] = 2;
    cat.subject_item_count[12] = 1;
    struct Case {
        int pick, subject, clue;
    };
    // A pick counts clues through the category in ascending subject order: 4 is past subject 5's
    // three clues, skips subject 7's none and lands on subject 8's first. Picks 7 (beyond the
    // total of 6) and 0 give subject 0, clue 0.
    for (const Case& c : {Case {1, 5, 1}, Case {3, 5, 3}, Case {4, 8, 1}, Case {5, 8, 2},
                          Case {6, 12, 1}, Case {7, 0, 0}, Case {0, 0, 0}}) {
        SCOPED_TRACE(c.pick);
        const CluePlace place = find_clue(cat, 1, c.pick);
        EXPECT_EQ(place.subject, c.subject);
        EXPECT_EQ(place.clue, c.clue);
    }
}

TEST(IqQuestionDeal, RepeatsAreRedrawnForAtMostThreePasses) {
    struct Case {
        const char* what;
        std::vector<int> earlier;
        int pick;
        std::deque<int> redraws;
        int result;
    };
    // Each pass compares the pick with every earlier entry and redraws on a match. In the last
    // case all three redraws are consumed, and the final 7 is kept even though it still matches.
    const std::vector<Case> cases {
        {"no match keeps the pick", {1, 2, 3}, 7, {}, 7},
        {"one match draws once", {1, 7, 3}, 7, {9}, 9},
        {"a redraw that matches a later entry draws again", {4, 7, 9}, 7, {9, 5}, 5},
        {"a redraw matching an earlier entry is caught in the next pass", {4, 7}, 7, {4, 6}, 6},
        {"the third pass redraws once more and keeps what comes", {7}, 7, {7, 7, 7}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDraw script {c.redraws, {}};
        EXPECT_EQ(avoid_repeats(c.pick, 12, c.earlier.data(), static_cast<int>(c.earlier.size()),
                                use(script)),
                  c.result);
        // Every scripted redraw must have been used, and each draw must ask for a pick from 1..12,
        // the range passed to avoid_repeats.
        EXPECT_TRUE(script.answers.empty());
        for (int n : script.asked)
            EXPECT_EQ(n, 12);
    }
}

TEST(IqQuestionDeal, CategoryTestAvoidsEveryEarlierQuestionsPick) {
    const Catalogue cat = catalogue_with_clues(2); // category 2: 7 subjects, 14 clues
    QuestionPicks picks;
    ScriptedDraw script {{3}, {}};
    IqQuestion q = deal_question(cat, 2, 1, picks, use(script));
    // Seven subjects with two clues each make 14, so the first draw asks for a pick from 1..14.
    EXPECT_EQ(script.asked, std::vector<int> {14});
    EXPECT_EQ(picks.question_picks[1], 3);
    EXPECT_EQ(q.answer_subject, 3); // subjects 2, 3, 4 ...: pick 3 is subject 3's first clue
    EXPECT_EQ(q.clue, 1);
    // answer_card is the zero-based index of the answer subject in card_subjects: subject 3 is
    // second, so the card is 1.
    EXPECT_EQ(q.answer_card, 1);
    EXPECT_EQ(q.card_subjects, (std::vector<int> {2, 3, 4, 20, 21, 22, 23}));

    // The pick 3 repeats question 1, so it is redrawn to 14, the last clue. That is clue 2 of
    // subject 23, on card 6.
    script.answers = {3, 14};
    q = deal_question(cat, 2, 2, picks, use(script));
    EXPECT_EQ(picks.question_picks[2], 14);
    EXPECT_EQ(q.answer_subject, 23);
    EXPECT_EQ(q.clue, 2);
    EXPECT_EQ(q.answer_card, 6);
    EXPECT_EQ(picks.block_picks, (std::array<int, 5> {})); // only All Universe uses them
}

TEST(IqQuestionDeal, AllUniverseAvoidsRepeatsOnlyWithinABlockOfFour) {
    const Catalogue cat = catalogue_with_clues(1);
    QuestionPicks picks;
    // Question 2 draws 5, which is already in the block, so it is redrawn to 2. Question 3 draws 5
    // and then 2, both taken, and settles on 8.
    ScriptedDraw script {{5, 5, 2, 5, 2, 8}, {}};
    deal_question(cat, 0, 1, picks, use(script));                // 5
    deal_question(cat, 0, 2, picks, use(script));                // 5 again: redrawn to 2
    IqQuestion q = deal_question(cat, 0, 3, picks, use(script)); // 5, 2 redrawn to 8
    EXPECT_EQ(picks.block_picks[1], 5);
    EXPECT_EQ(picks.block_picks[2], 2);
    EXPECT_EQ(picks.block_picks[3], 8);
    EXPECT_EQ(q.category, 1);
    EXPECT_EQ(q.answer_subject, 16); // the eighth of 5 7 8 12 13 14 15 16 17
    EXPECT_EQ(q.answer_card, 7);

    // Question 5 opens a new block in category 2: the same pick is allowed.
    script.answers = {5};
    q = deal_question(cat, 0, 5, picks, use(script));
    // Category 2 holds seven one-clue subjects, so the draw asks from 1..7, and pick 5 is the
    // fifth of 2, 3, 4, 20, 21, which is 21.
    EXPECT_EQ(script.asked.back(), 7);
    EXPECT_EQ(picks.block_picks[1], 5);
    EXPECT_EQ(picks.question_picks[5], 5);
    EXPECT_EQ(q.category, 2);
    EXPECT_EQ(q.card_subjects.size(), 7u);
    EXPECT_EQ(q.answer_subject, 21);
}

TEST(IqQuestionDeal, DamagedCatalogueNeverLeavesTheAnswerOffTheCards) {
    Catalogue cat = catalogue_with_clues(0);
    QuestionPicks picks;
    ScriptedDraw script {{1}, {}};
    // No clue in the whole category: no answer, the cards still listed.
    IqQuestion q = deal_question(cat, 4, 1, picks, use(script));
    // With no clues at all, no subject is chosen and the card index is -1, yet the six cards of
    // category 4 are still listed.
    EXPECT_EQ(q.answer_subject, 0);
    EXPECT_EQ(q.answer_card, -1);
    EXPECT_EQ(q.card_subjects.size(), 6u);

    // Eleven subjects in category 5 (two moved there): the nine cards keep the answer.
    cat = catalogue_with_clues(1);
    cat.subject_category[2] = 5;
    cat.subject_category[3] = 5;
    ASSERT_EQ(category_subjects(cat, 5).size(), 9u);
    cat.subject_category[4] = 5;
    cat.subject_category[5] = 5;
    ASSERT_EQ(category_subjects(cat, 5).size(), 11u);
    script.answers = {11};
    // Pick 11 out of eleven one-clue subjects is subject 19, the last one. It stays on the nine
    // cards, on the last of them.
    q = deal_question(cat, 5, 1, picks, use(script));
    EXPECT_EQ(q.answer_subject, 19); // 1 2 3 4 5 6 9 10 11 18 19
    ASSERT_EQ(q.card_subjects.size(), 9u);
    EXPECT_EQ(q.answer_card, 8);
    EXPECT_EQ(q.card_subjects[8], 19);
}

TEST(IqQuestionDeal, SmallRulesOfTheWindow) {
    struct NameCase {
        const char* name;
        int points;
    };
    for (const NameCase& c : {NameCase {"", 8}, NameCase {"HALLEY COMET", 6},
                              NameCase {"RED GIANTS!", 8}, NameCase {"MERCURY", 8}})
        EXPECT_EQ(card_name_points(c.name), c.points) << c.name;

    struct CaretCase {
        int paragraph_start, length, caret;
    };
    // The caret lands 1000 past the paragraph start but never beyond the length: 250 gives 1250,
    // 250 with length 900 is held to 900, and an empty essay gives 0.
    for (const CaretCase& c : {CaretCase {0, 5000, 1000}, CaretCase {250, 5000, 1250},
                               CaretCase {250, 900, 900}, CaretCase {0, 0, 0}})
        EXPECT_EQ(essay_caret_position(c.paragraph_start, c.length), c.caret);

    // The guides form a 3 by 3 grid from (100, 100), stepping 120 across and 130 down.
    const int lefts[9] = {100, 220, 340, 100, 220, 340, 100, 220, 340};
    const int tops[9] = {100, 100, 100, 230, 230, 230, 360, 360, 360};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(guide_left(i), lefts[i]) << i;
        EXPECT_EQ(guide_top(i), tops[i]) << i;
    }
}

} // namespace
} // namespace cosmo
