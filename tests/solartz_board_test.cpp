// Solartz's board and review: the cards of each level, the pointer
// guidance, taking a pick back, the judging and clearing of pairs, and the
// review screen with its essay view.
#include "content/essay.h"
#include "solartz_fixture.h"

namespace cosmo {
namespace {

using testing::SolartzRun;

// At levels 4 and 5 the picture card's title is tagged "1" and the other card's title "0"; the
// picture's name is shown at level 4 and left empty at level 5.
TEST(SolartzBoard, PictureCardsShowTheNameOnlyAtLevelFour) {
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        SolartzRun w {level, 1};
        for (int k = 1; k <= 6; ++k) {
            const Label& picture_title = w.title(w.card_a(k));
            EXPECT_EQ(picture_title.tag(), "1");
            EXPECT_EQ(picture_title.caption().empty(), level == 5);
            EXPECT_EQ(w.title(w.card_b(k)).tag(), "0");
            // The clue card's title uses Times New Roman.
            EXPECT_EQ(w.title(w.card_b(k)).font().name, "Times New Roman");
        }
    }
}

TEST(SolartzBoard, AfterAPickOnlyCardsOfTheOtherKindReact) {
    SolartzRun w {4, 1};
    // After a picture card is picked, only the clue cards keep the custom pointer.
    w.click_card(w.card_a(1));
    for (int k = 2; k <= 6; ++k) {
        EXPECT_EQ(w.title(w.card_a(k)).mouse_pointer(), pointer_no_drop);
        EXPECT_EQ(w.title(w.card_b(k)).mouse_pointer(), pointer_custom);
    }
    // A second picture cannot be picked: nothing changes.
    w.click_card(w.card_a(2));
    // A second picture click is ignored: that card's border keeps width 2 and the pick count stays
    // at 1.
    EXPECT_EQ(w.frame(w.card_a(2)).border_width(), 2);
    EXPECT_EQ(w.win().game().picks_in_pair, 1);
    // Taking the pick back frees every card again.
    w.click_card(w.card_a(1));
    EXPECT_EQ(w.win().game().picks_in_pair, 0);
    EXPECT_EQ(w.frame(w.card_a(1)).border_width(), 2);
    EXPECT_EQ(w.frame(w.card_a(1)).border_style(), BorderStyle::solid);
    EXPECT_EQ(w.title(w.card_a(2)).mouse_pointer(), pointer_custom);
}

TEST(SolartzBoard, JudgedPairsShowTwoSecondsThenClearOrComeBack) {
    SolartzRun w {4, 1};
    w.advance(300);
    w.match(1);
    const int b = w.card_b(1);
    // A right pair frames the clue card in blue and gives its title the picture's name, centred,
    // with the image shown.
    EXPECT_EQ(w.frame(b).border_color(), blue);
    EXPECT_EQ(w.title(b).caption(), w.title(w.card_a(1)).caption());
    EXPECT_EQ(w.title(b).alignment(), Alignment::center);
    EXPECT_TRUE(w.get<Image>("Image1", b).visible());
    // Two seconds later the judged pair is cleared from the board.
    w.advance(2000);
    EXPECT_FALSE(w.title(b).visible());
    EXPECT_FALSE(w.get<Shape>("card_border_shape", b).visible());

    // mismatch(2) pairs card_a(2) with card_b(3), and both are framed red; two seconds later they
    // return to play.
    w.mismatch(2);
    EXPECT_EQ(w.frame(w.card_a(2)).border_color(), red);
    EXPECT_EQ(w.frame(w.card_b(3)).border_color(), red);
    w.advance(2000);
    EXPECT_EQ(w.frame(w.card_a(2)).border_width(), 2);
    EXPECT_TRUE(w.title(w.card_a(2)).visible());
    // A click while a judged pair shows clears it at once.
    w.mismatch(2);
    // The next click clears the still-showing red pair at once rather than waiting out the two
    // seconds.
    w.match(4);
    EXPECT_EQ(w.frame(w.card_a(2)).border_width(), 2);
    EXPECT_EQ(w.frame(w.card_a(4)).border_color(), blue);
    // 16 - 16 - 16 + 16.
    EXPECT_EQ(w.caption("score_status_label"), "Score 0");
}

TEST(SolartzBoard, LevelSevenNameButtonsOfTheRightGroup) {
    SolartzRun w {7, 1};
    w.advance(300);
    // At level 7 a right pair brings up name buttons instead of scoring at once.
    w.match(5);
    // Subjects 4..6 are named from the second group.
    const auto& cat = w.app.state.catalogue;
    // The three buttons name the subjects of the group that holds pair 5, in deal order.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(w.caption("correct_choice", j),
                  cat.subject_names[static_cast<unsigned>(
                      w.deal().round_subject[static_cast<unsigned>(4 + j)])]);
    const Shape& frame = w.frame(w.card_b(5));
    // The buttons are placed against the clue card's frame: the first 14 in from its left, the
    // last 40 above its bottom.
    EXPECT_EQ(w.label("correct_choice", 0).left(), frame.left() + 14);
    EXPECT_EQ(w.label("correct_choice", 2).top(), frame.bottom() - 40);
    // Locked board: clicks are ignored until the name is chosen.
    w.click_card(w.card_a(1));
    EXPECT_EQ(w.frame(w.card_a(1)).border_width(), 2);
    // Choosing the right name scores 16.
    w.choose_name(5);
    EXPECT_EQ(w.caption("score_status_label"), "Score 16");
    // A click during the second the name shows clears the pair at once.
    w.click_card(w.card_a(1));
    // names_chosen counts the named pair, and the same click then picks card_a(1), framing it
    // blue.
    EXPECT_EQ(w.win().round().names_chosen, 1);
    EXPECT_FALSE(w.title(w.card_b(5)).visible());
    EXPECT_EQ(w.frame(w.card_a(1)).border_color(), blue);
}

TEST(SolartzReview, SixBoxesWithTheDealtCluesAndEssays) {
    SolartzRun w {4, 4};
    w.play_round();
    const auto& cat = w.app.state.catalogue;
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const auto s = static_cast<unsigned>(w.deal().round_subject[static_cast<unsigned>(k)]);
        const auto clue = static_cast<unsigned>(w.deal().clue_pick[static_cast<unsigned>(k)]);
        // Titles 0..5 carry the subject names and titles 6..11 the dealt clue text of the same
        // subject.
        EXPECT_EQ(w.caption("capsule_title", k - 1), cat.subject_names[s]);
        EXPECT_EQ(w.caption("capsule_title", k + 5), cat.item_texts[s][clue]);
        EXPECT_EQ(w.get<Image>("Image1", k - 1).picture(), "zsolar" + std::to_string(s) + ".BMP");
        EXPECT_TRUE(w.button("command_facts", k - 1).visible());
    }
    // The boxes sit on a fixed grid: box 3 at left 440, box 5 at top 340.
    EXPECT_EQ(w.frame(3).left(), 440);
    EXPECT_EQ(w.frame(5).top(), 340);

    // The essay of subject 3, its clue sentence bold, the caret at its paragraph.
    w.click("command_facts", 2);
    RichTextBox& view = w.get<RichTextBox>("fact_list_rich");
    ASSERT_TRUE(view.visible());
    EXPECT_TRUE(w.button("Command_off").visible());
    const int s = w.deal().round_subject[3];
    const int clue = w.deal().clue_pick[3];
    const Essay essay = read_essay(s);
    const ClueSpan span = locate_clue_sentence(
        essay, cat.item_number_a[static_cast<unsigned>(s)][static_cast<unsigned>(clue)],
        cat.item_number_b[static_cast<unsigned>(s)][static_cast<unsigned>(clue)]);
    ASSERT_GT(span.length, 0);
    const RichText& text = view.content();
    EXPECT_EQ(text.text, joined_text(essay));
    // Only the clue sentence is bold: its first character is bold and the character just past it
    // is not.
    EXPECT_TRUE(text.formats[static_cast<unsigned>(span.start)].bold);
    EXPECT_FALSE(text.formats[static_cast<unsigned>(span.start + span.length)].bold);
    // Command_off hides both the essay view and its background box.
    w.click("Command_off");
    EXPECT_FALSE(view.visible());
    EXPECT_FALSE(w.get<TextBox>("fact_list_background").visible());
}

TEST(SolartzReview, LevelSevenEssaysOpenAtTheTopWithNothingBold) {
    SolartzRun w {7, 4};
    w.play_round();
    w.click("command_facts", 0);
    const RichTextBox& view = w.get<RichTextBox>("fact_list_rich");
    // At level 7 no character is bold, and the caret starts at 0.
    for (const CharFormat& f : view.content().formats)
        ASSERT_FALSE(f.bold);
    EXPECT_EQ(view.sel_start(), 0);
}

TEST(SolartzReview, MissingEssayShowsTheNoticeWithoutFault) {
    SolartzRun w {5, 4};
    w.play_round();
    // With the first subject's essay file deleted, the view shows missing_essay_notice instead.
    std::filesystem::remove(w.folder.path(essay_file_name(w.deal().round_subject[1])));
    w.click("command_facts", 0);
    EXPECT_EQ(w.get<RichTextBox>("fact_list_rich").content().text, missing_essay_notice);
}

} // namespace
} // namespace cosmo
