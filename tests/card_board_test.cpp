/*
 * Drives CardBoard through scripted clicks on a fixed six-card deal and checks the outcome of each
 * pick, the state letter of every card and how many picks are under way. A table of cases covers
 * picking, putting back, right and wrong pairs, settling and naming on levels that ask for names.
 * The other tests check which places react while a pick guides the player, while a pair waits for
 * its name, and when a pair is carried into the round.
 */
#include "matching/card_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cosmo {
namespace {

// Six cards: subject 1 on places 0 (picture) and 3 (text), subject 2 on 1 and
// 4, subject 3 on 2 and 5; a seventh place serves only the bonus question.
CardBoard six_cards(bool naming, const PairUnderWay& carried = {}) {
    CardBoard board {7, 6, naming, carried};
    for (int p = 0; p < 6; ++p)
        board.deal(p, p < 3 ? CardKind::picture : CardKind::text, p % 3 + 1);
    return board;
}

// o open, p picked, r right, w wrong, g gone.
std::string states(const CardBoard& board) {
    std::string s;
    // The letter is indexed by the card state's numeric value, so this string must follow the
    // order of the state's enumerators.
    for (int p = 0; p < board.size(); ++p)
        s += "oprwg"[static_cast<int>(board.at(p).state)];
    return s;
}

// A click: "c3" card place 3, "n2" the name button of subject 2, "s" the
// verdicts on show settled (a pair's display time is over), "k" the chosen
// name confirmed.
std::vector<PickOutcome> play(CardBoard& board, const std::vector<std::string>& clicks) {
    std::vector<PickOutcome> outcomes;
    for (const std::string& click : clicks) {
        // Settle and confirm clicks produce no outcome, so a case lists fewer outcomes than
        // clicks.
        if (click == "s") {
            board.settle(true);
        } else if (click == "k") {
            board.confirm_name();
        } else {
            // The number follows the letter: "c3" becomes Pick::card(3) and "n2" becomes
            // Pick::name(0, 2).
            const int n = std::stoi(click.substr(1));
            outcomes.push_back(board.judge(click[0] == 'c' ? Pick::card(n) : Pick::name(0, n)));
        }
    }
    return outcomes;
}

using O = PickOutcome;

struct Case {
    const char* what;
    bool naming;
    std::vector<std::string> clicks;
    std::vector<PickOutcome> outcomes;
    // Has one letter per dealt place, six in all, matching board.size().
    const char* states;
    int picks_after;
};

TEST(CardBoard, PicksAreJudgedIntoOutcomesAndCardStates) {
    const std::vector<Case> cases {
        {"a first pick", false, {"c0"}, {O::first_pick}, "pooooo", 1},
        {"a right pair stays on show",
         false,
         {"c0", "c3"},
         {O::first_pick, O::right_pair},
         "rooroo",
         0},
        {"a wrong pair", false, {"c0", "c4"}, {O::first_pick, O::wrong_pair}, "wooowo", 0},
        {"the picked card clicked again is put back",
         false,
         {"c0", "c0"},
         {O::first_pick, O::put_back},
         "oooooo",
         0},
        {"a judged card cannot be picked again",
         false,
         {"c0", "c3", "c0"},
         {O::first_pick, O::right_pair, O::ignored},
         "rooroo",
         0},
        {"the next pick clears the verdicts on show",
         false,
         {"c0", "c3", "c1", "c5", "c2"},
         {O::first_pick, O::right_pair, O::first_pick, O::wrong_pair, O::first_pick},
         "gopgoo",
         1},
        {"settling removes a right pair and frees a wrong one",
         false,
         {"c0", "c3", "s", "c1", "c5", "s"},
         {O::first_pick, O::right_pair, O::first_pick, O::wrong_pair},
         "googoo",
         0},
        {"a place past the board is not a card", false, {"c6"}, {O::ignored}, "oooooo", 0},
        {"naming: the right name, then again",
         true,
         {"c0", "c3", "n2", "n1", "n1"},
         {O::first_pick, O::right_pair, O::name_wrong, O::name_right, O::named_before},
         "rooroo",
         0},
        {"naming: the confirmed name takes its pair off the board",
         true,
         {"c0", "c3", "n1", "k", "c1"},
         {O::first_pick, O::right_pair, O::name_right, O::first_pick},
         "gpogoo",
         1},
        {"a name button at a level without names does nothing",
         false,
         {"n1"},
         {O::ignored},
         "oooooo",
         0},
    };
    // Each case starts from a fresh board, so no case sees the state another left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardBoard board = six_cards(c.naming);
        EXPECT_EQ(play(board, c.clicks), c.outcomes);
        EXPECT_EQ(states(board), c.states);
        EXPECT_EQ(board.picks_in_pair(), c.picks_after);
    }
}

TEST(CardBoard, APickGuidesTowardsTheOtherKindAndAPairFreesTheBoard) {
    CardBoard board = six_cards(false);
    // Place 0 holds a picture, so places that react are the picked card and the text cards, such
    // as 3, but not picture 1.
    board.guide_from(0);
    EXPECT_TRUE(board.reacts(0));
    EXPECT_FALSE(board.reacts(1));
    EXPECT_TRUE(board.reacts(3));
    EXPECT_TRUE(board.reacts(6)); // the bonus place keeps its own pointer
    board.judge(Pick::card(0));
    // Places 0 and 4 hold subjects 1 and 2, so this is a wrong pair, after which every place
    // reacts again.
    board.judge(Pick::card(4));
    for (int p = 0; p < 6; ++p)
        EXPECT_TRUE(board.reacts(p)) << p;
}

TEST(CardBoard, APairToNameLocksTheBoardUntilItsNameIsChosen) {
    CardBoard board = six_cards(true);
    board.judge(Pick::card(1));
    board.judge(Pick::card(4));
    // On a naming level a right pair, here subjects 2 at places 1 and 4, stops every card from
    // reacting.
    for (int p = 0; p < 6; ++p)
        EXPECT_FALSE(board.reacts(p)) << p;
    EXPECT_EQ(board.judge(Pick::name(0, 2)), PickOutcome::name_right);
    EXPECT_TRUE(board.name_chosen());
    EXPECT_TRUE(board.reacts(0));
    board.confirm_name();
    EXPECT_FALSE(board.name_chosen());
    // The confirmed pair at places 1 and 4 is gone, and the rest are open.
    EXPECT_EQ(states(board), "ogoogo");
}

TEST(CardBoard, APairCarriedIntoTheRoundCompletesWithItsFirstSubject) {
    CardBoard board = six_cards(false, {1, 2});
    // Place 4 holds subject 2; a single pick completes the carried pair and leaves no picks under
    // way.
    EXPECT_EQ(board.judge(Pick::card(4)), PickOutcome::right_pair);
    EXPECT_EQ(board.pair_under_way().picks, 0);
}

} // namespace
} // namespace cosmo
