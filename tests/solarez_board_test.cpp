// Solarez's board: what the cards show at each level, picking with the
// pointer guidance, take-back, judging read back from the frames, the two
// ways judged pairs are cleared, and level 6's name buttons.
#include "content/catalogue.h"
#include "solarez_fixture.h"

namespace cosmo {
namespace {

using testing::SolarezRun;

// The six card frames form two rows of three. Positions 0-2 have top 40 and positions 3-5 have top
// 266, with columns 238 pixels apart.
constexpr int frame_left[] {66, 304, 542, 66, 304, 542};
constexpr int frame_top[] {40, 40, 40, 266, 266, 266};

// The name of round subject k, where k runs 1..3 in these tests. It is read through the deal's
// round_subject table and then the catalogue's subject_names.
std::string name_of(const SolarezRun& w, int k) {
    return w.app.state.catalogue
        .subject_names[static_cast<unsigned>(w.deal().round_subject[static_cast<unsigned>(k)])];
}
// The text of clue number clue for round subject k, taken from the catalogue's item_texts.
std::string clue_of(const SolarezRun& w, int k, int clue) {
    const int s = w.deal().round_subject[static_cast<unsigned>(k)];
    return w.app.state.catalogue.item_texts[static_cast<unsigned>(s)][static_cast<unsigned>(clue)];
}

// The caption carries the "Score " prefix, for example "Score -33".
std::string caption_score(const SolarezRun& w) {
    return w.label("score_status_label").caption();
}

TEST(SolarezBoard, CardsSitInTheirPlacesWithNoFrameShowing) {
    // Level 2, subject area 1, the two arguments named in the fixture's comment.
    SolarezRun w {2, 1};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        const Shape& frame = w.frame(p);
        EXPECT_EQ(frame.left(), frame_left[p]);
        EXPECT_EQ(frame.top(), frame_top[p]);
        EXPECT_EQ(frame.width(), 172);
        EXPECT_EQ(frame.height(), 204);
        EXPECT_EQ(frame.border_style(), BorderStyle::none);
        EXPECT_EQ(frame.border_width(), 2);
        EXPECT_EQ(frame.back_color(), green);
        // Each card's parts are placed relative to its frame: the edge at +6,+6, the picture at
        // +11,+43 and the title top at +10. For position 1 this puts the picture at (315, 83).
        const Shape& edge = w.get<Shape>("card_border_shape", p);
        EXPECT_EQ(edge.left(), frame_left[p] + 6);
        EXPECT_EQ(edge.top(), frame_top[p] + 6);
        EXPECT_EQ(edge.border_width(), 10);
        EXPECT_EQ(edge.border_color(), rgb(192, 192, 0));
        const Image& picture = w.picture(p);
        EXPECT_EQ(picture.left(), frame_left[p] + 11);
        EXPECT_EQ(picture.top(), frame_top[p] + 43);
        EXPECT_EQ(picture.width(), 149);
        EXPECT_TRUE(picture.stretch());
        EXPECT_EQ(w.title(p).top(), frame_top[p] + 10);
        EXPECT_EQ(w.title(p).mouse_pointer(), pointer_custom);
    }
}

// Card A and card B of every subject, level by level.
TEST(SolarezBoard, CardContentsFollowTheLevel) {
    for (int level : {1, 2, 3, 6}) {
        SCOPED_TRACE(level);
        SolarezRun w {level, 0};
        // card_a(k) and card_b(k) give the board positions of subject k's two cards. Those
        // positions are not fixed, so every check goes through them.
        for (int k = 1; k <= 3; ++k) {
            const Label& a = w.title(w.card_a(k));
            const Label& b = w.title(w.card_b(k));
            const std::string picture =
                "zsolar" + std::to_string(w.deal().round_subject[unsigned(k)]) + ".BMP";
            // Card B: a text card (the name at level 1, else clue clue_pick).
            EXPECT_EQ(b.tag(), "0");
            EXPECT_EQ(b.height(), 182);
            EXPECT_EQ(b.left(), w.frame(w.card_b(k)).left() + 13);
            EXPECT_EQ(b.width(), 146);
            EXPECT_TRUE(w.get<Label>("capsule_title_background", w.card_b(k)).visible());
            EXPECT_FALSE(w.picture(w.card_b(k)).visible());
            if (level == 1) {
                EXPECT_EQ(b.caption(), name_of(w, k));
                EXPECT_EQ(b.alignment(), Alignment::center);
                EXPECT_EQ(b.font().size, 12);
            } else {
                EXPECT_EQ(b.caption(), clue_of(w, k, w.deal().clue_pick[unsigned(k)]));
                EXPECT_EQ(b.alignment(), Alignment::left);
                EXPECT_EQ(b.font().size, 10);
            }
            EXPECT_TRUE(b.font().bold);
            // Card A: a picture card, or at level 6 the second clue.
            if (level == 6) {
                EXPECT_EQ(a.tag(), "0");
                EXPECT_EQ(a.caption(), clue_of(w, k, w.deal().clue_pick_2[unsigned(k)]));
                EXPECT_FALSE(w.picture(w.card_a(k)).visible());
                continue;
            }
            EXPECT_EQ(a.tag(), "1");
            EXPECT_EQ(a.height(), 33);
            EXPECT_TRUE(w.picture(w.card_a(k)).visible());
            EXPECT_EQ(w.picture(w.card_a(k)).picture(), picture);
            // Only at level 2 does the picture card's strip hold the name, on white. At levels 1
            // and 3 the strip is empty and black.
            EXPECT_EQ(a.caption(), level == 2 ? name_of(w, k) : "");
            EXPECT_EQ(a.back_color(), level == 2 ? white : black);
        }
    }
}

TEST(SolarezBoard, PickingGuidesThePointerAndTheSameCardTakesItBack) {
    SolarezRun w {3, 1};
    const int a = w.card_a(1);
    // Picking gives the frame a solid blue border 6 wide and raises picks_in_pair to 1.
    w.click_card(a);
    EXPECT_EQ(w.frame(a).border_style(), BorderStyle::solid);
    EXPECT_EQ(w.frame(a).border_width(), 6);
    EXPECT_EQ(w.frame(a).border_color(), blue);
    EXPECT_EQ(w.win().game().picks_in_pair, 1);
    // Only text cards (and the picked card) react now.
    for (int p = 0; p < 6; ++p) {
        const bool picture_card = w.title(p).tag() == "1";
        // After a picture card is picked, every other picture card shows the no-drop pointer. Text
        // cards and the picked card itself keep the custom pointer.
        const int want = (!picture_card || p == a) ? pointer_custom : pointer_no_drop;
        EXPECT_EQ(w.title(p).mouse_pointer(), want) << p;
        EXPECT_EQ(w.picture(p).mouse_pointer(), want) << p;
    }
    // Another picture card ignores the click.
    const int other = w.card_a(2);
    // Clicks the picture control directly; a click that is not accepted leaves the frame untouched
    // and the pick count unchanged.
    w.click(w.picture(other));
    EXPECT_EQ(w.frame(other).border_style(), BorderStyle::none);
    EXPECT_EQ(w.win().game().picks_in_pair, 1);
    // The picked card clicked again is put back, its frame left thin.
    w.click(w.picture(a));
    EXPECT_EQ(w.frame(a).border_style(), BorderStyle::solid);
    EXPECT_EQ(w.frame(a).border_width(), 2);
    EXPECT_EQ(w.frame(a).border_color(), window_text);
    EXPECT_EQ(w.win().game().picks_in_pair, 0);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(w.title(p).mouse_pointer(), pointer_custom);
    // After picking a text card, the other text cards are closed.
    const int b = w.card_b(2);
    // The pick count is back to 0 after the take-back, so this click starts a new pair.
    w.click_card(b);
    // With a text card picked, the reverse holds: the other text cards are closed and the picture
    // cards stay open.
    EXPECT_EQ(w.title(w.card_b(3)).mouse_pointer(), pointer_no_drop);
    EXPECT_EQ(w.title(w.card_a(3)).mouse_pointer(), pointer_custom);
}

TEST(SolarezBoard, RightPairShowsNameAndPictureOnBothCardsUntilCleared) {
    // Both click orders must give the same judged pair.
    for (bool text_first : {false, true}) {
        SCOPED_TRACE(text_first);
        SolarezRun w {3, 1};
        const int a = w.card_a(2);
        const int b = w.card_b(2);
        w.click_card(text_first ? b : a);
        w.click_card(text_first ? a : b);
        // After a right pair both cards look the same: the name centred at 12 points on white, the
        // picture shown, and the frame still blue.
        for (int p : {a, b}) {
            EXPECT_EQ(w.title(p).caption(), name_of(w, 2));
            EXPECT_EQ(w.title(p).alignment(), Alignment::center);
            EXPECT_EQ(w.title(p).back_color(), white);
            EXPECT_EQ(w.title(p).font().size, 12);
            EXPECT_TRUE(w.picture(p).visible());
            EXPECT_EQ(w.frame(p).border_color(), blue);
        }
        EXPECT_FALSE(w.label("instruction_label").visible());
        // On card B the picture lies above the title label, so the picture is not hidden behind
        // the text card's label.
        EXPECT_GT(w.picture(b).z(), w.title(b).z());
        // A judged card cannot be picked again.
        w.click_card(a);
        EXPECT_EQ(w.win().game().picks_in_pair, 0);
        EXPECT_EQ(w.frame(a).border_color(), blue);
        // Two seconds later the pair leaves the board.
        w.advance(2000);
        for (int p : {a, b}) {
            EXPECT_FALSE(w.title(p).visible());
            EXPECT_FALSE(w.picture(p).visible());
            EXPECT_FALSE(w.get<Shape>("card_border_shape", p).visible());
            EXPECT_EQ(w.frame(p).border_style(), BorderStyle::none);
            EXPECT_EQ(w.title(p).caption(), "");
        }
    }
}

TEST(SolarezBoard, WrongPairTurnsRedAndIsFreedAfterTwoSeconds) {
    SolarezRun w {1, 1};
    const int a = w.card_a(1);
    const int b = w.card_b(2);
    // mismatch(1) pairs card_a(1) with card_b(2), the two positions checked below.
    w.mismatch(1);
    EXPECT_EQ(w.frame(a).border_color(), red);
    EXPECT_EQ(w.frame(b).border_color(), red);
    // At level 1 card B shows a name, so name_of(w, 2) is its ordinary caption and not a judging
    // mark.
    EXPECT_EQ(w.title(b).caption(), name_of(w, 2)); // cards keep their contents
    // The wrong pair is held for the full 2000 ms. At 1900 ms the frame is still the 6-wide pick
    // border, and the next 100 ms frees it.
    w.advance(1900);
    EXPECT_EQ(w.frame(a).border_width(), 6);
    w.advance(100);
    for (int p : {a, b}) {
        EXPECT_EQ(w.frame(p).border_style(), BorderStyle::solid);
        EXPECT_EQ(w.frame(p).border_width(), 2);
        EXPECT_EQ(w.frame(p).border_color(), window_text);
        EXPECT_TRUE(w.title(p).visible());
    }
    // Free again: the same pair can be tried again.
    w.mismatch(1);
    EXPECT_EQ(w.win().round().wrong_tries, 2);
}

TEST(SolarezBoard, NextClickClearsAWrongPairAtOnceAndPicksItsCard) {
    SolarezRun w {2, 1};
    w.mismatch(1);
    const int third = w.card_a(3);
    // A click during the red display frees the wrong pair at once, and the same click also picks
    // the new card.
    w.click_card(third);
    EXPECT_EQ(w.frame(w.card_a(1)).border_width(), 2);
    EXPECT_EQ(w.frame(w.card_b(2)).border_width(), 2);
    EXPECT_EQ(w.frame(third).border_width(), 6);
    EXPECT_EQ(w.frame(third).border_color(), blue);
    EXPECT_EQ(w.win().game().picks_in_pair, 1);
}

// The display counter is not reset by a clearing on click: the next judged
// pair may go sooner than two seconds.
TEST(SolarezBoard, TheDisplayCounterIsSharedBetweenJudgedPairs) {
    SolarezRun w {2, 1};
    w.mismatch(1);
    w.advance(1500);
    // Each tick is 100 ms, so 1500 ms counts 15 ticks, and the click does not reset that count.
    w.click_card(w.card_a(2)); // clears the red pair with 15 ticks counted
    w.click_card(w.card_b(3)); // a new wrong pair
    EXPECT_EQ(w.frame(w.card_a(2)).border_color(), red);
    // Only 500 ms, bringing the shared count to the 20 ticks of two seconds, is enough to free the
    // new wrong pair.
    w.advance(500);
    EXPECT_EQ(w.frame(w.card_a(2)).border_width(), 2);
}

TEST(SolarezBoard, LevelSixNamesAFoundPairWithTheNameButtons) {
    SolarezRun w {6, 2};
    w.advance(300);
    const int a = w.card_a(2);
    const int b = w.card_b(2);
    w.match(2);
    EXPECT_EQ(w.label("instruction_label").caption(), "Now click on correct choice.");
    EXPECT_TRUE(w.label("instruction_label").visible());
    const Shape& frame = w.frame(b);
    // The three name buttons sit under card B's frame, 30 pixels apart. Their tops are the frame's
    // bottom minus 100, 70 and 40.
    for (int j = 0; j < 3; ++j) {
        const Label& name = w.label("correct_choice", j);
        EXPECT_TRUE(name.visible());
        // Button j names round subject j+1. For subject 2 the right button is index 1, so
        // choose_name(n) presses button n-1.
        EXPECT_EQ(name.caption(), name_of(w, j + 1)); // always in dealing order
        EXPECT_EQ(name.left(), frame.left() + 14);
        EXPECT_EQ(name.top(), frame.bottom() - 100 + 30 * j);
        EXPECT_EQ(name.back_color(), rgb(192, 255, 255));
    }
    EXPECT_EQ(caption_score(w), "Score ");
    // While a name is being chosen, every card is locked.
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(w.title(p).mouse_pointer(), pointer_no_drop);
    EXPECT_FALSE(w.picture(a).visible());

    // A wrong name: red, the message, a beep, -33; the cards stay locked.
    w.host.take_sounds();
    // Subject 2 is the right one, so 3 is wrong. The penalty of 33 takes the empty score to -33.
    w.choose_name(3);
    EXPECT_EQ(w.label("correct_choice", 2).back_color(), red);
    EXPECT_EQ(w.label("instruction_label").caption(), "Oops! Wrong answer! Try again.");
    EXPECT_TRUE(w.label("instruction_label").visible());
    EXPECT_EQ(w.host.take_beeps(), 1);
    EXPECT_EQ(w.host.take_sounds(), std::vector<std::string> {"M_Error.wav"});
    EXPECT_EQ(caption_score(w), "Score -33");
    // The cards stay locked after a wrong name, so the click picks nothing.
    w.click_card(w.card_a(1));
    EXPECT_EQ(w.frame(w.card_a(1)).border_style(), BorderStyle::none);
    EXPECT_TRUE(w.label("correct_choice", 0).visible());

    // The right name: green alone, +33, the pair shows picture and name.
    w.choose_name(2);
    EXPECT_EQ(caption_score(w), "Score 0");
    EXPECT_EQ(w.label("correct_choice", 1).back_color(), green);
    EXPECT_TRUE(w.label("correct_choice", 1).visible());
    EXPECT_FALSE(w.label("correct_choice", 0).visible());
    EXPECT_FALSE(w.label("correct_choice", 2).visible());
    EXPECT_FALSE(w.label("instruction_label").visible());
    for (int p : {a, b}) {
        EXPECT_TRUE(w.picture(p).visible());
        EXPECT_EQ(w.title(p).caption(), name_of(w, 2));
        EXPECT_EQ(w.title(p).back_style(), BackStyle::transparent);
        EXPECT_EQ(w.title(p).mouse_pointer(), pointer_custom);
    }
    // Choosing the green name again changes nothing.
    w.choose_name(2);
    EXPECT_EQ(caption_score(w), "Score 0");
    // One second later the pair is gone and the buttons with it.
    w.advance(900);
    EXPECT_TRUE(w.title(a).visible());
    w.advance(100);
    EXPECT_FALSE(w.title(a).visible());
    EXPECT_FALSE(w.title(b).visible());
    EXPECT_FALSE(w.label("correct_choice", 1).visible());
    EXPECT_EQ(w.label("correct_choice", 1).back_color(), rgb(192, 255, 255));
    EXPECT_EQ(w.win().round().names_chosen, 1);
}

TEST(SolarezBoard, LevelSixNameIsConfirmedAtOnceByTheNextCardClick) {
    SolarezRun w {6, 1};
    w.match(1);
    w.choose_name(1);
    const int next = w.card_a(3);
    // The card click confirms the chosen name at once, without the one-second wait. The same click
    // picks the new card.
    w.click_card(next);
    EXPECT_EQ(w.win().round().names_chosen, 1);
    EXPECT_FALSE(w.title(w.card_a(1)).visible());
    EXPECT_FALSE(w.label("correct_choice", 0).visible());
    EXPECT_EQ(w.frame(next).border_color(), blue);
    EXPECT_EQ(w.win().game().picks_in_pair, 1);
}

TEST(SolarezBoard, LevelSixRoundEndsOneSecondAfterTheThirdConfirmation) {
    SolarezRun w {6, 5};
    w.advance(300);
    w.find_and_name(1);
    w.find_and_name(2);
    w.match(3);
    w.choose_name(3);
    EXPECT_EQ(caption_score(w), "Score 120");
    // The round-end label appears a second after the third confirmation, that is, 2000 ms after
    // the last name is chosen.
    w.advance(1000); // the confirmation
    EXPECT_EQ(w.win().round().names_chosen, 3);
    EXPECT_FALSE(w.label("one_hundred_percent").visible());
    w.advance(1000);
    EXPECT_TRUE(w.label("one_hundred_percent").visible());
}

} // namespace
} // namespace cosmo
