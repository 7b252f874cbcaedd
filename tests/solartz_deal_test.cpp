// Solartz's deal: six subjects a round, every subject of the area once
// before the game ends, twelve distinct places and the clues of each pair.
#include "content/catalogue.h"
#include "platform/random.h"
#include "solartz/six_deal.h"
#include "solartz/solartz_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace cosmo {
namespace {

// The delivered catalogue with its fixed categories (9, 7, 9, 6 and 7 subjects).
const Catalogue& catalogue() {
    // Loaded once on first use and shared by every test; the category tables are loaded before the
    // catalogue file.
    static const Catalogue c = [] {
        Catalogue loaded;
        load_category_tables(loaded);
        load_catalogue(loaded, std::string {COSMOLARK_CONTENT_DIR} + "/solar4z_numb.txt");
        return loaded;
    }();
    return c;
}

int category(int subject) {
    return catalogue().subject_category[static_cast<unsigned>(subject)];
}

std::vector<int> subjects_of(const SixDeal& deal) {
    // round_subject is indexed from 1, so element 0 is dropped and the six dealt subjects remain.
    return {deal.round_subject.begin() + 1, deal.round_subject.end()};
}

// Deals one game's rounds until the deal marks the last round.
std::vector<SixDeal> play_game(int area, int game_type, std::uint64_t seed) {
    Random random {seed};
    DealCursor cursor;
    // used marks the subjects already dealt in this game, one slot per subject number.
    std::array<int, 61> used {};
    start_new_deal(cursor, used);
    std::vector<SixDeal> rounds;
    // The 20-round cap ends the loop even if a deal never sets last_round; a deal sets last_round
    // to 1 on the game's final round.
    for (int round = 1; round <= 20 && cursor.last_round != 1; ++round)
        rounds.push_back(deal_six_round(cursor, used, catalogue(), area,
                                        static_cast<GameType>(game_type),
                                        [&random](int n) { return random.draw(n); }));
    EXPECT_EQ(cursor.last_round, 1);
    // After the last round, the deal has cleared every used mark.
    EXPECT_EQ(std::count(used.begin(), used.end(), 1), 0); // cleared for the next game
    return rounds;
}

TEST(SolartzDeal, EveryAreaShowsAllItsSubjectsInTheAnnouncedRounds) {
    for (int area = 0; area <= 5; ++area) {
        for (std::uint64_t seed : {1u, 7u, 99u}) {
            // The trace number packs the area and the seed into one value.
            SCOPED_TRACE(area * 1000 + static_cast<int>(seed));
            const auto rounds = play_game(area, 1, seed);
            // The number of rounds dealt matches the round count the window announces for the
            // area.
            EXPECT_EQ(static_cast<int>(rounds.size()), window_a_rounds_in_area(area));
            std::set<int> seen;
            for (const SixDeal& deal : rounds) {
                const auto subjects = subjects_of(deal);
                // Never a subject twice in one round.
                EXPECT_EQ(std::set<int>(subjects.begin(), subjects.end()).size(), 6u);
                for (int s : subjects) {
                    ASSERT_GE(s, 1);
                    // Area 0 mixes all categories, so the category is checked only for the other
                    // areas.
                    if (area != 0) {
                        EXPECT_EQ(category(s), area);
                    }
                    seen.insert(s);
                }
            }
            // Area 0 covers all 38 subjects: the five categories' 9 + 7 + 9 + 6 + 7.
            const int expected = area == 0 ? 38 : catalogue().category_subject_count[area];
            EXPECT_EQ(static_cast<int>(seen.size()), expected);
        }
    }
}

TEST(SolartzDeal, AllUniverseDealsTheCategoriesInOrder) {
    // Area 0 deals 7 rounds, which gives 42 slots for 38 subjects; the 4 spare slots go to round
    // 7.
    const auto rounds = play_game(0, 1, 5);
    ASSERT_EQ(rounds.size(), 7u);
    // Round 1: six of the nine planets; round 2: the other three, then three of category 2.
    for (int s : subjects_of(rounds[0]))
        EXPECT_EQ(category(s), 1);
    std::vector<int> categories;
    for (int s : subjects_of(rounds[1]))
        categories.push_back(category(s));
    EXPECT_EQ(categories, (std::vector<int> {1, 1, 1, 2, 2, 2}));
    std::set<int> planets;
    for (int r : {0, 1})
        for (int s : subjects_of(rounds[static_cast<unsigned>(r)]))
            if (category(s) == 1) planets.insert(s);
    EXPECT_EQ(planets.size(), 9u);
    // Round 7: the last two of category 5, then four of categories 1 to 4.
    categories.clear();
    for (int s : subjects_of(rounds[6]))
        categories.push_back(category(s));
    EXPECT_EQ(categories[0], 5);
    EXPECT_EQ(categories[1], 5);
    for (int m = 2; m < 6; ++m)
        EXPECT_LT(categories[static_cast<unsigned>(m)], 5) << m;
}

TEST(SolartzDeal, NinePlanetsSecondRoundRepeatsThreeOfTheFirst) {
    // Area 1 has 9 planets: two rounds give 12 slots, so 3 of round 1's planets return.
    const auto rounds = play_game(1, 1, 11);
    ASSERT_EQ(rounds.size(), 2u);
    const auto first = subjects_of(rounds[0]);
    const auto second = subjects_of(rounds[1]);
    for (int m = 0; m < 3; ++m) // the three planets not dealt in round 1
        EXPECT_EQ(std::count(first.begin(), first.end(), second[static_cast<unsigned>(m)]), 0);
    for (int m = 3; m < 6; ++m) // then three seen before
        EXPECT_EQ(std::count(first.begin(), first.end(), second[static_cast<unsigned>(m)]), 1);
}

TEST(SolartzDeal, PlacesAreAPermutationAndClueCardsPairUp) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Only the first round of each game is checked, over 20 seeds.
        const SixDeal deal = play_game(4, 5, seed).front();
        std::set<int> places;
        for (int k = 1; k <= 6; ++k) {
            const auto u = static_cast<unsigned>(k);
            // Places here run from 1 to 12, and subject_index_at takes them minus one.
            places.insert(deal.card_a_pos[u]);
            places.insert(deal.card_b_pos[u]);
            EXPECT_EQ(deal.subject_index_at(deal.card_a_pos[u] - 1), k);
            EXPECT_EQ(deal.subject_index_at(deal.card_b_pos[u] - 1), k);
            // Level 7: two different clue items of the subject.
            EXPECT_NE(deal.clue_pick[u], deal.clue_pick_2[u]);
            const int n =
                catalogue().subject_item_count[static_cast<unsigned>(deal.round_subject[u])];
            EXPECT_GE(deal.clue_pick[u], 1);
            EXPECT_LE(deal.clue_pick[u], n);
            EXPECT_LE(deal.clue_pick_2[u], n);
        }
        EXPECT_EQ(places, (std::set<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // The bonus question asks about one of the first three subjects.
        EXPECT_TRUE(deal.zany_subject == deal.round_subject[1] ||
                    deal.zany_subject == deal.round_subject[2] ||
                    deal.zany_subject == deal.round_subject[3]);
    }
}

TEST(SolartzDeal, DamagedCatalogueEndsTheGameWithoutHanging) {
    // An empty catalogue still ends the game at once: last_round becomes 1 and no subject is
    // dealt, for area 0 and area 1 alike with the same cursor.
    Catalogue empty;
    DealCursor cursor;
    std::array<int, 61> used {};
    start_new_deal(cursor, used);
    Random random {3};
    for (int area : {0, 1}) {
        const SixDeal deal = deal_six_round(cursor, used, empty, area, GameType::clue_pairs,
                                            [&random](int n) { return random.draw(n); });
        EXPECT_EQ(cursor.last_round, 1);
        EXPECT_EQ(deal.round_subject[1], 0);
    }
}

TEST(SolartzRules, TimeBonusByGameType) {
    struct Case {
        int game_type;
        double elapsed;
        int wrong;
        int bonus;
    };
    // The cases fit 42 - t for type 1, 35 - t for type 2 and (90 - t) / 3 for type 5, capped at 20
    // and rounded with halves to even: 42 - 32.5 = 9.5 becomes 10, as does 35 - 25.5.
    for (const Case& c : std::vector<Case> {{1, 0, 0, 20},
                                            {1, 22, 0, 20},
                                            {1, 32.5, 0, 10}, // 9.5 rounds to the even 10
                                            {1, 42, 0, 0},
                                            {2, 15, 0, 20},
                                            {2, 25.5, 0, 10},
                                            {2, 35, 0, 0},
                                            {5, 29.4, 0, 20},
                                            {5, 89.9, 0, 0},
                                            {5, 60, 0, 10},
                                            {1, 5, 1, 0},
                                            {1, -3, 0, 20}, // past midnight
                                            {3, 1, 0, 0}}) {
        // The trace number packs the game type and the elapsed time.
        SCOPED_TRACE(c.game_type * 1000 + c.elapsed);
        EXPECT_EQ(
            time_bonus(window_a_time_rule(static_cast<GameType>(c.game_type)), c.elapsed, c.wrong),
            c.bonus);
    }
}

TEST(SolartzRules, SixteenPointPairsAndThePerfectRound) {
    int round = 0;
    int total = 0;
    // Each of the first five right pairs adds 16 and returns false, reaching 80.
    for (int pair = 1; pair <= 5; ++pair)
        EXPECT_FALSE(add_right_pair(round, total, 17, six_pair_points));
    EXPECT_EQ(round, 80);
    // The sixth right pair with no wrong try returns true and sets the round to 100 plus the bonus
    // of 17, giving 117 rather than 96.
    EXPECT_TRUE(add_right_pair(round, total, 17, six_pair_points));
    EXPECT_EQ(round, 117);
    EXPECT_EQ(total, 117);
    // One wrong pair: 96 - 16 = 80, never the perfect score.
    round = total = 0;
    // A wrong pair costs 16, so six right pairs after it give -16 + 96 = 80, and the flag never
    // turns true.
    add_wrong_pair(round, total, six_pair_points);
    for (int pair = 1; pair <= 6; ++pair)
        EXPECT_FALSE(add_right_pair(round, total, 20, six_pair_points));
    EXPECT_EQ(round, 80);
    // 215 / 2 = 107.5, rounded to the even 108.
    EXPECT_EQ(average_score(215, 2), 108);
}

} // namespace
} // namespace cosmo
