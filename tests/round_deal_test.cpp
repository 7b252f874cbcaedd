#include "content/catalogue.h"
#include "platform/random.h"
#include "solarez/round_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace cosmo {
namespace {

// The delivered catalogue with its fixed categories (9, 7, 9, 6 and 7 subjects).
const Catalogue& delivered_catalogue() {
    static const Catalogue catalogue = [] {
        Catalogue c;
        load_category_tables(c);
        load_catalogue(c, std::string {COSMOLARK_CONTENT_DIR} + "/solar4z_numb.txt");
        return c;
    }();
    return catalogue;
}

DrawFn seeded(Random& random) {
    return [&random](int n) { return random.draw(n); };
}

// Draws taken from a list, for deals whose every draw the test fixes.
struct ScriptedDraws {
    std::deque<int> values;
    explicit ScriptedDraws(const std::vector<int>& v) : values(v.begin(), v.end()) {}
    DrawFn fn() {
        return [this](int) {
            EXPECT_FALSE(values.empty()) << "the deal drew more often than scripted";
            if (values.empty()) return 1;
            int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

struct Game {
    DealCursor cursor;
    std::array<int, 61> subject_used {};
    std::vector<RoundDeal> rounds;
};

// Deals rounds of one game until the deal marks the last round.
Game play_game(int area, int level, int game_type, std::uint64_t seed) {
    Random random {seed};
    Game g;
    start_new_deal(g.cursor, g.subject_used);
    for (int round = 1; round <= 40 && g.cursor.last_round != 1; ++round)
        g.rounds.push_back(deal_round(g.cursor, g.subject_used, delivered_catalogue(), area, level,
                                      static_cast<GameType>(game_type), seeded(random)));
    return g;
}

std::vector<int> members(int category) {
    std::vector<int> subjects;
    for (int s = 1; s <= 38; ++s)
        if (delivered_catalogue().subject_category[static_cast<unsigned>(s)] == category)
            subjects.push_back(s);
    return subjects;
}

TEST(RoundDeal, OneCategoryGameDealsEverySubjectBeforeItEnds) {
    struct Case {
        int category;
        int rounds;
    };
    for (const Case& c : {Case {1, 3}, Case {2, 3}, Case {3, 3}, Case {4, 2}, Case {5, 3}}) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "category " << c.category << " seed " << seed);
            Game g = play_game(c.category, 2, 1, seed);
            ASSERT_EQ(static_cast<int>(g.rounds.size()), c.rounds);
            std::set<int> dealt;
            std::vector<int> first_time;
            for (const RoundDeal& d : g.rounds) {
                std::set<int> in_round(d.round_subject.begin() + 1, d.round_subject.end());
                EXPECT_EQ(in_round.size(), 3u) << "a round repeats a subject";
                for (int k = 1; k <= 3; ++k) {
                    int s = d.round_subject[static_cast<unsigned>(k)];
                    EXPECT_EQ(delivered_catalogue().subject_category[static_cast<unsigned>(s)],
                              c.category);
                    if (dealt.insert(s).second) first_time.push_back(s);
                }
            }
            std::vector<int> all = members(c.category);
            EXPECT_EQ(std::set<int>(all.begin(), all.end()), dealt);
            // Only the last round may hold subjects dealt before.
            std::size_t before_last = 3 * (g.rounds.size() - 1);
            EXPECT_EQ(first_time.size() - std::min(first_time.size(), before_last),
                      all.size() - before_last);
        }
    }
}

TEST(RoundDeal, AllUniverseDealsCategoryByCategoryInFourteenRounds) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Game g = play_game(0, 1, 3, seed);
        ASSERT_EQ(g.rounds.size(), 14u);
        const std::vector<int> rounds_per_category {3, 3, 3, 2, 3};
        std::size_t round = 0;
        std::set<int> dealt;
        for (int category = 1; category <= 5; ++category) {
            std::set<int> in_category;
            for (int r = 0; r < rounds_per_category[static_cast<unsigned>(category - 1)]; ++r) {
                const RoundDeal& d = g.rounds[round++];
                std::set<int> in_round(d.round_subject.begin() + 1, d.round_subject.end());
                EXPECT_EQ(in_round.size(), 3u);
                for (int s : in_round) {
                    EXPECT_EQ(delivered_catalogue().subject_category[static_cast<unsigned>(s)],
                              category)
                        << "round " << round;
                    in_category.insert(s);
                    dealt.insert(s);
                    EXPECT_EQ(g.subject_used[static_cast<unsigned>(s)], 1);
                }
            }
            std::vector<int> all = members(category);
            EXPECT_EQ(in_category, std::set<int>(all.begin(), all.end()));
        }
        EXPECT_EQ(dealt.size(), 38u);
        EXPECT_EQ(g.cursor.current_category, 0);
        EXPECT_EQ(g.cursor.used_count, 0);
    }
}

TEST(RoundDeal, NewGameStartsAtTheFirstCategoryWithNothingUsed) {
    Game g = play_game(0, 1, 3, 7);
    start_new_deal(g.cursor, g.subject_used);
    EXPECT_EQ(g.cursor.current_category, 1);
    EXPECT_EQ(g.cursor.previous_category, 1);
    EXPECT_EQ(g.cursor.last_round, 0);
    EXPECT_EQ(g.cursor.used_count, 0);
    EXPECT_TRUE(
        std::all_of(g.subject_used.begin(), g.subject_used.end(), [](int u) { return u == 0; }));
    EXPECT_TRUE(std::all_of(g.cursor.category_used.begin(), g.cursor.category_used.end(),
                            [](int u) { return u == 0; }));
}

TEST(RoundDeal, PositionsAreAPermutationAndCluesFollowTheLevel) {
    struct Case {
        int level;
        int game_type;
    };
    const Catalogue& cat = delivered_catalogue();
    for (const Case& c : {Case {1, 3}, Case {2, 1}, Case {3, 2}, Case {6, 5}}) {
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << seed);
            Game g = play_game(0, c.level, c.game_type, seed);
            for (const RoundDeal& d : g.rounds) {
                std::vector<int> perm(d.position_perm.begin() + 1, d.position_perm.end());
                std::sort(perm.begin(), perm.end());
                EXPECT_EQ(perm, (std::vector<int> {1, 2, 3, 4, 5, 6}));
                for (unsigned k = 1; k <= 3; ++k) {
                    EXPECT_EQ(d.card_a_pos[k], d.position_perm[k]);
                    EXPECT_EQ(d.card_b_pos[k], d.position_perm[k + 3]);
                    EXPECT_EQ(d.subject_index_at(d.card_a_pos[k] - 1), static_cast<int>(k));
                    EXPECT_EQ(d.subject_index_at(d.card_b_pos[k] - 1), static_cast<int>(k));
                    const int clues =
                        cat.subject_item_count[static_cast<unsigned>(d.round_subject[k])];
                    EXPECT_GE(d.clue_pick[k], 1);
                    EXPECT_LE(d.clue_pick[k], c.level == 1 ? 2 : clues);
                    if (c.game_type == 5) {
                        EXPECT_NE(d.clue_pick_2[k], d.clue_pick[k]);
                        EXPECT_GE(d.clue_pick_2[k], 1);
                        EXPECT_LE(d.clue_pick_2[k], clues);
                    }
                }
                EXPECT_NE(
                    std::find(d.round_subject.begin() + 1, d.round_subject.end(), d.zany_subject),
                    d.round_subject.end());
            }
        }
    }
}

// Scripted draws show the retry rules: a draw that is taken or outside the
// area is drawn again, and a pair of equal level-6 clues is drawn again whole.
TEST(RoundDeal, RetriesRedrawExactlyAsTheRulesSay) {
    DealCursor cursor;
    std::array<int, 61> used {};
    start_new_deal(cursor, used);
    RoundDeal deal;
    // Area 4 is subjects 33..38: 12 is outside it, the second 34 already dealt.
    ScriptedDraws subjects {{34, 12, 34, 37, 33}};
    deal_subjects(cursor, used, delivered_catalogue(), 4, subjects.fn(), deal);
    EXPECT_EQ(deal.round_subject, (std::array<int, 4> {0, 34, 37, 33}));
    EXPECT_EQ(cursor.used_count, 3);
    EXPECT_EQ(cursor.last_round, 0);

    ScriptedDraws positions {{3, 3, 6, 1, 1, 2, 5, 4}};
    deal_positions(positions.fn(), deal);
    EXPECT_EQ(deal.position_perm, (std::array<int, 7> {0, 3, 6, 1, 2, 5, 4}));
    EXPECT_EQ(deal.card_a_pos, (std::array<int, 4> {0, 3, 6, 1}));
    EXPECT_EQ(deal.card_b_pos, (std::array<int, 4> {0, 2, 5, 4}));

    ScriptedDraws bonus {{2}};
    deal_bonus_subject(bonus.fn(), deal);
    EXPECT_EQ(deal.zany_subject, 37);

    // Per subject: one plain draw, then pairs until the two differ.
    ScriptedDraws clues {{1, 4, 4, 1, 3, 7, 2, 5, 5, 6, 6, 2, 1}};
    deal_clues(delivered_catalogue(), 6, GameType::clue_pairs, clues.fn(), deal);
    EXPECT_EQ(deal.clue_pick, (std::array<int, 4> {0, 1, 2, 2}));
    EXPECT_EQ(deal.clue_pick_2, (std::array<int, 4> {0, 3, 5, 1}));
    EXPECT_TRUE(clues.values.empty());

    // Level 1 replaces the plain draw by one of the first two clues.
    ScriptedDraws level_1 {{5, 2, 3, 1, 4, 2}};
    deal_clues(delivered_catalogue(), 1, GameType::picture_to_name, level_1.fn(), deal);
    EXPECT_EQ(deal.clue_pick, (std::array<int, 4> {0, 2, 1, 2}));
}

// All Universe: the round that deals a category's last member fills up with
// two other members of it and moves on; after category 5 the game ends.
TEST(RoundDeal, AllUniverseFillsTheRoundThatExhaustsACategory) {
    struct Case {
        int category;
        std::vector<int> draws;
        std::array<int, 4> subjects;
        int next_category;
        int last_round;
    };
    // Category 2 is subjects 2, 3, 4, 20, 21, 22, 23; category 5 is 1, 6, 9,
    // 10, 11, 18, 19. Members 1..6 are dealt; 3 is drawn again, 7 is the last.
    const std::vector<Case> cases {
        {2, {3, 7, 7, 2, 2, 7, 5}, {0, 23, 3, 21}, 3, 0},
        {5, {1, 7, 7, 7, 6, 6, 7, 1}, {0, 19, 18, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        DealCursor cursor;
        std::array<int, 61> used {};
        start_new_deal(cursor, used);
        cursor.current_category = cursor.previous_category = c.category;
        for (unsigned m = 1; m <= 6; ++m)
            cursor.category_used[m] = 1;
        cursor.used_count = 6;
        RoundDeal deal;
        ScriptedDraws draws {c.draws};
        deal_subjects(cursor, used, delivered_catalogue(), 0, draws.fn(), deal);
        EXPECT_EQ(deal.round_subject, c.subjects);
        EXPECT_TRUE(draws.values.empty());
        EXPECT_EQ(cursor.current_category, c.next_category);
        EXPECT_EQ(cursor.last_round, c.last_round);
    }
}

// Tables that promise more subjects than the catalogue holds, or subjects
// with a single clue, must not hang the deal.
TEST(RoundDeal, DamagedTablesEndTheGameInsteadOfHanging) {
    Catalogue cat = delivered_catalogue();
    cat.category_subject_count[4] = 12; // only six subjects carry category 4
    cat.subject_item_count[33] = 1;
    Random random {3};
    Game g;
    start_new_deal(g.cursor, g.subject_used);
    int rounds = 0;
    while (g.cursor.last_round != 1 && rounds < 10) {
        RoundDeal d =
            deal_round(g.cursor, g.subject_used, cat, 4, 6, GameType::clue_pairs, seeded(random));
        ++rounds;
        for (unsigned k = 1; k <= 3; ++k) {
            if (d.round_subject[k] == 33) {
                EXPECT_EQ(d.clue_pick[k], d.clue_pick_2[k]);
            }
        }
    }
    EXPECT_EQ(rounds, 3);
}

} // namespace
} // namespace cosmo
