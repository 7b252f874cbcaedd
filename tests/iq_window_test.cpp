// The IQ test window: the question build, the verdict of an answer with its
// essay, whole tests with their record, the menus, and damaged content.
#include "content/card_text.h"
#include "content/essay.h"
#include "iq_window_fixture.h"
#include "players/show_scores_form.h"
#include "record_lines.h"
#include "shell/definitions_form.h"
#include "shell/good_bye_form.h"
#include "solarez/solarez.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace cosmo {
namespace {

using testing::IqWindow;

using testing::record_lines;

bool is_praise(const std::string& cue) {
    for (const char* p : {"tada.wav", "good.wav", "excellent.wav", "yes2.wav", "greatjob.wav"})
        if (cue == p) return true;
    return false;
}

// Area 1 with the default seed: the load alone must leave question 1 of 20 on screen at score 0,
// with the IQ level, subject 1 and sound all ticked in their menus.
TEST(IqWindow, LoadStepBuildsQuestionOneOfTheArea) {
    IqWindow w {1};
    const Catalogue& cat = w.app.state.catalogue;
    const SolarIq::TestState& t = w.test();
    EXPECT_TRUE(w.win().visible());
    EXPECT_EQ(w.win().caption(), " Cosmolark           IQ Test           The Nine Planets");
    EXPECT_EQ(w.win().picture(), "galaxy4.bmp");
    EXPECT_EQ(w.label("Problem_number_label").caption(), "Q 1 of 20");
    EXPECT_TRUE(w.label("Problem_number_label").visible());
    EXPECT_EQ(w.label("total_game_score_label").caption(), "Total Score 0");
    EXPECT_EQ(w.label("game_level_label").caption(), " IQ Level");
    EXPECT_EQ(t.question_number, 1);
    ASSERT_GT(t.answer_subject, 0);
    // The clue label and the card at answer_card both come from answer_subject, which ties the
    // question to one card.
    EXPECT_EQ(w.label("question_label").caption(), clue_text(cat, t.answer_subject, t.answer_clue));
    EXPECT_EQ(w.title(t.answer_card).caption(), subject_name(cat, t.answer_subject));
    // The window is centred on a 12000 by 9000 area and lifted 200 above the vertical middle; a
    // width of 8000, for example, gives left (12000 - 8000) / 2 = 2000.
    EXPECT_EQ(w.win().left(), (12000 - w.win().width()) / 2);
    EXPECT_EQ(w.win().top(), (9000 - w.win().height()) / 2 - 200);
    EXPECT_TRUE(w.get<MenuItem>("level_menu", 0).checked());
    EXPECT_EQ(w.get<MenuItem>("level_menu", 0).caption(),
              "IQ Test - Answer 20 multiple-choice questions");
    EXPECT_TRUE(w.get<MenuItem>("subject_menu", 1).checked());
    EXPECT_TRUE(w.get<MenuItem>("sound_menu", 0).checked());

    // Nine planet cards round their guides, clickable, the verdict hidden.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Cards sit in three columns 120 apart and three rows 130 apart from (100, 100); card 4
        // has x = 220 and y = 230, so its frame left is 224, its title sits at (228, 238) and its
        // picture top is 257.
        const int x = 100 + 120 * (i % 3);
        const int y = 100 + 130 * (i / 3);
        EXPECT_FALSE(w.get<Shape>("Shape1", i).visible());
        EXPECT_TRUE(w.frame(i).visible());
        EXPECT_EQ(w.frame(i).left(), x + 4);
        EXPECT_EQ(w.title(i).left(), x + 8);
        EXPECT_EQ(w.title(i).top(), y + 8);
        EXPECT_EQ(w.picture(i).top(), y + 27);
        // The custom pointer marks a card as clickable; once answered, the remaining cards take
        // the no-drop pointer instead.
        EXPECT_EQ(w.title(i).mouse_pointer(), pointer_custom);
        EXPECT_EQ(w.picture(i).mouse_pointer(), pointer_custom);
        EXPECT_EQ(w.title(i).font().name, "Times New Roman");
    }
    EXPECT_EQ(w.title(0).caption(), "MERCURY");
    EXPECT_EQ(w.picture(0).picture(), "zsolar5.BMP");
    // Until a card is clicked, the Continue button is hidden with no caption, and the essay,
    // reward, cross and ring are hidden too.
    EXPECT_FALSE(w.continue_button().visible());
    EXPECT_EQ(w.continue_button().caption(), "");
    EXPECT_FALSE(w.essay_box().visible());
    EXPECT_FALSE(w.label("reward").visible());
    EXPECT_FALSE(w.get<Image>("Big_red_X").visible());
    EXPECT_FALSE(w.get<Shape>("correct_circle_shape").visible());
}

// Area 2 with seed 7: the essay box is filled at load, before any answer, with the answer
// subject's whole essay.
TEST(IqWindow, EssayIsReadyWithTheClueSentenceBoldAndTheCaretPlaced) {
    IqWindow w {2, 7};
    const Catalogue& cat = w.app.state.catalogue;
    const SolarIq::TestState& t = w.test();
    const Essay essay = read_essay(t.answer_subject);
    const std::string text = joined_text(essay);
    const ClueSpan span =
        locate_clue_sentence(essay, clue_paragraph(cat, t.answer_subject, t.answer_clue),
                             clue_sentence(cat, t.answer_subject, t.answer_clue));
    RichTextBox& box = w.essay_box();
    EXPECT_EQ(box.text(), text);
    // Below the clue label (36 + 65), not over its last line.
    EXPECT_EQ(box.top(), 104);
    EXPECT_EQ(box.bottom(), 481);
    EXPECT_EQ(box.right_margin(), box.width() - 30);
    EXPECT_EQ(box.sel_length(), 0);
    // The caret sits 1000 characters past the clue paragraph's start, clamped to the text's end: a
    // paragraph at 300 gives 900 in a 900-character essay and 1300 in a 5000-character one.
    EXPECT_EQ(box.sel_start(), std::min<int>(span.paragraph_start + 1000, int(text.size())));
    ASSERT_GT(span.length, 0);
    // Bold must hold exactly on [start, start + length), so nothing around the clue sentence is
    // bold; ASSERT stops at the first wrong position.
    for (int p = 0; p < static_cast<int>(text.size()); ++p) {
        const bool in_span = p >= span.start && p < span.start + span.length;
        ASSERT_EQ(box.content().formats[static_cast<unsigned>(p)].bold, in_span) << p;
    }
}

// Area 3 with seed 2: a right answer moves the answer card into slot 0, hides the other eight,
// rings it, adds 5 and plays one praise cue.
TEST(IqWindow, RightAnswerRingsCardZeroPraisesAndScoresFive) {
    IqWindow w {3, 2};
    const int a = w.test().answer_card;
    const std::string name = w.title(a).caption();
    const std::string pic = w.picture(a).picture();
    // Drains the cues from the load so only the click's cues are counted.
    w.host.take_sounds();
    w.click(w.picture(a)); // the picture answers like the name line
    EXPECT_EQ(w.title(0).caption(), name);
    EXPECT_EQ(w.picture(0).picture(), pic);
    EXPECT_EQ(w.title(0).mouse_pointer(), pointer_no_drop);
    EXPECT_EQ(w.picture(0).mouse_pointer(), pointer_no_drop);
    EXPECT_EQ(w.frame(0).left(), 104);
    const Shape& ring = w.get<Shape>("correct_circle_shape");
    EXPECT_TRUE(ring.visible());
    // The ring sits 26 left of and 24 above card 0's frame: a frame at 104 puts it at 78 and 80.
    EXPECT_EQ(ring.left(), 104 - 26);
    EXPECT_EQ(ring.top(), 104 - 24);
    for (int i = 1; i < 9; ++i) {
        EXPECT_FALSE(w.title(i).visible()) << i;
        EXPECT_FALSE(w.picture(i).visible()) << i;
        EXPECT_FALSE(w.frame(i).visible()) << i;
    }
    EXPECT_TRUE(w.label("reward").visible());
    EXPECT_EQ(w.label("reward").caption(), "!!!   CORRECT   !!!");
    EXPECT_EQ(w.label("reward").font().size, 10);
    EXPECT_EQ(w.label("total_game_score_label").caption(), "Total Score 5");
    EXPECT_EQ(w.test().iq_score, 5);
    const auto sounds = w.host.take_sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(is_praise(sounds[0])) << sounds[0];
    EXPECT_TRUE(w.continue_button().visible());
    EXPECT_EQ(w.continue_button().caption(), "Continue");
    EXPECT_TRUE(w.essay_box().visible());
    EXPECT_FALSE(w.get<Image>("Big_red_X").visible());
}

// Area 1 with seed 4: a wrong choice moves to slot 1 beside the right subject in slot 0, is
// crossed out, scores nothing and plays the error cue.
TEST(IqWindow, WrongAnswerCrossesTheChoiceBesideTheRightCard) {
    IqWindow w {1, 4};
    const Catalogue& cat = w.app.state.catalogue;
    const int a = w.test().answer_card;
    // Card 7 is chosen unless it holds the answer, then card 2, so the choice is always wrong.
    const int chosen = a == 7 ? 2 : 7;
    const std::string chosen_name = w.title(chosen).caption();
    const std::string chosen_pic = w.picture(chosen).picture();
    w.host.take_sounds();
    w.click(w.title(chosen));
    EXPECT_EQ(w.host.take_sounds(), std::vector<std::string> {"M_Error.wav"});
    EXPECT_EQ(w.title(1).caption(), chosen_name);
    EXPECT_EQ(w.picture(1).picture(), chosen_pic);
    EXPECT_EQ(w.title(0).caption(), subject_name(cat, w.test().answer_subject));
    EXPECT_EQ(w.picture(0).picture(), subject_picture(w.test().answer_subject));
    // Card 0 moves 10 to the left; the ring follows its frame.
    EXPECT_EQ(w.frame(0).left(), 94);
    // Title and picture keep their 4 inset from the frame: 94 + 4 = 98, where they stood at 108
    // before the shift.
    EXPECT_EQ(w.title(0).left(), 98);
    EXPECT_EQ(w.picture(0).left(), 98);
    EXPECT_EQ(w.get<Shape>("correct_circle_shape").left(), 94 - 26);
    const Image& cross = w.get<Image>("Big_red_X");
    EXPECT_TRUE(cross.visible());
    EXPECT_EQ(cross.left(), w.frame(1).left() - 8);
    EXPECT_EQ(cross.top(), w.frame(1).top() - 6);
    // The cross must be stacked above both names and the chosen picture.
    for (const Control* c : std::vector<const Control*> {&w.title(0), &w.title(1), &w.picture(1)})
        EXPECT_GT(cross.z(), c->z());
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(w.title(k).visible());
        EXPECT_EQ(w.title(k).mouse_pointer(), pointer_no_drop);
        EXPECT_EQ(w.picture(k).mouse_pointer(), pointer_no_drop);
    }
    for (int i = 2; i < 9; ++i)
        EXPECT_FALSE(w.frame(i).visible()) << i;
    EXPECT_FALSE(w.label("reward").visible());
    EXPECT_EQ(w.test().iq_score, 0);
    EXPECT_EQ(w.label("total_game_score_label").caption(), "Total Score 0");
    EXPECT_TRUE(w.essay_box().visible());
}

// For each verdict, a fresh window with seed 5 must ignore any later click on cards 0 and 1:
// score, card 0's name and sounds stay as they were.
TEST(IqWindow, AnsweredQuestionTakesNoSecondClick) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        IqWindow w {1, 5};
        w.answer(right);
        const int score = w.test().iq_score;
        const std::string name_0 = w.title(0).caption();
        w.host.take_sounds();
        w.click(w.title(0));
        w.click(w.picture(0));
        w.click(w.title(1));
        EXPECT_EQ(w.test().iq_score, score);
        EXPECT_EQ(w.title(0).caption(), name_0);
        EXPECT_TRUE(w.host.take_sounds().empty());
    }
}

// Area 4 deals six cards, so slots 6 to 8 are hidden; a 12-letter name gets size 6, an 11-letter
// one size 8.
TEST(IqWindow, SmallCategoryShowsOnlyItsCardsAndLongNamesAreSmaller) {
    IqWindow w {4};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.title(i).visible(), i < 6);
        EXPECT_EQ(w.picture(i).visible(), i < 6);
        EXPECT_EQ(w.frame(i).visible(), i < 6);
        if (i < 6) {
            const std::string& name = w.title(i).caption();
            EXPECT_EQ(w.title(i).font().size, name.size() > 11 ? 6 : 8) << name;
        }
    }
}

// Area 0 with seed 11 runs all twenty questions; each block of four draws its answer from the next
// category and deals that category's cards.
TEST(IqWindow, AllUniverseTestWalksTheCategoriesEndsWithOneRecordAndTheSummary) {
    IqWindow w {0, 11};
    const int cards_per_block[5] = {9, 7, 9, 6, 7};
    for (int q = 1; q <= 20; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(w.win().loaded());
        EXPECT_EQ(w.label("Problem_number_label").caption(), "Q " + std::to_string(q) + " of 20");
        EXPECT_EQ(w.test().question_number, q);
        int shown = 0;
        for (int i = 0; i < 9; ++i)
            shown += w.frame(i).visible() ? 1 : 0;
        // Question 9, for example, falls in block (9 - 1) / 4 = 2, so it shows 9 cards and its
        // answer comes from category 3.
        EXPECT_EQ(shown, cards_per_block[(q - 1) / 4]);
        EXPECT_EQ(
            w.app.state.catalogue.subject_category[static_cast<unsigned>(w.test().answer_subject)],
            (q - 1) / 4 + 1);
        // Questions 4, 8, 12, 16 and 20 are answered wrong, leaving 15 right at 5 each: 75.
        w.answer(q % 4 != 0); // three right answers in every block of four
        // The record file stays empty until the last Continue.
        EXPECT_EQ(record_lines(w.folder).size(), 0u);
        w.click(w.continue_button());
    }
    EXPECT_FALSE(w.win().loaded());
    EXPECT_TRUE(w.app.show_scores_form->loaded());
    // The record's last three fields are level -1, the area and the score, as the area 5 and 100
    // of the next test show.
    EXPECT_EQ(record_lines(w.folder),
              std::vector<std::string> {"\"Ann Lee\",\"01-15-2027\",-1,0,75"});
    EXPECT_EQ(w.app.state.game_score, 75);
    EXPECT_EQ(w.app.state.current_level, -1);
    EXPECT_EQ(w.test().question_number, 0);
    EXPECT_EQ(w.test().iq_score, 0);
}

// Area 5 with seed 3: twenty right answers at 5 each give 100.
TEST(IqWindow, CategoryTestOfTwentyRightAnswersScoresAHundred) {
    IqWindow w {5, 3};
    for (int q = 1; q <= 20; ++q) {
        w.answer(true);
        w.click(w.continue_button());
    }
    EXPECT_EQ(record_lines(w.folder),
              std::vector<std::string> {"\"Ann Lee\",\"01-15-2027\",-1,5,100"});
    EXPECT_TRUE(w.app.show_scores_form->loaded());
}

// After two right answers, a subject or level menu drops the test with no record and no message,
// and the score returns to 0.
TEST(IqWindow, SubjectOrLevelMenuAbandonsTheTestWithoutARecord) {
    struct Case {
        const char* menu;
        int index;
        bool iq_reloaded;
    };
    // Subject 3 and level 0 reload the IQ window at question 1 with round 0; level 2 unloads it
    // for the Solarez window with round 1 and question 0.
    for (const Case& c : {Case {"subject_menu", 3, true}, Case {"level_menu", 0, true},
                          Case {"level_menu", 2, false}}) {
        SCOPED_TRACE(std::string {c.menu} + std::to_string(c.index));
        IqWindow w {1, 6};
        w.answer(true);
        w.click(w.continue_button());
        w.answer(true);
        ASSERT_EQ(w.test().iq_score, 10);
        // Round 4 makes the menu's reset to 0 or 1 visible.
        w.app.state.round_number = 4;
        w.click(c.menu, c.index);
        EXPECT_EQ(w.app.state.round_number, c.iq_reloaded ? 0 : 1);
        EXPECT_EQ(w.win().loaded(), c.iq_reloaded);
        EXPECT_EQ(w.app.solarez->loaded(), !c.iq_reloaded);
        EXPECT_EQ(w.test().iq_score, 0);
        EXPECT_EQ(w.test().question_number, c.iq_reloaded ? 1 : 0);
        EXPECT_EQ(w.folder.read("cosmolark.txt"), "");
        EXPECT_TRUE(w.host.take_messages().empty());
        if (c.iq_reloaded) {
            EXPECT_EQ(w.label("Problem_number_label").caption(), "Q 1 of 20");
            EXPECT_EQ(w.label("total_game_score_label").caption(), "Total Score 0");
        }
    }
}

// Answering No to the quit question must return false and keep the answered question and its
// Continue button on screen.
TEST(IqWindow, ClosingAsksTheQuitQuestionAndNoKeepsTheQuestion) {
    IqWindow w {1};
    w.answer(false);
    w.host.queue_answer(answer_no);
    {
        Desktop::EventScope scope {w.desktop};
        EXPECT_FALSE(w.win().close_by_user());
    }
    const auto messages = w.host.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.prompt, "Are You Sure You Want To Quit?");
    EXPECT_TRUE(w.win().visible());
    EXPECT_TRUE(w.continue_button().visible());
    EXPECT_EQ(w.test().question_number, 1);
}

// Answering Yes unloads the window and loads the goodbye window; the 5 points just won are not
// written to the player file.
TEST(IqWindow, ClosingWithYesOpensTheGoodbyeWindowAndWritesNothing) {
    IqWindow w {1};
    w.answer(true);
    w.host.queue_answer(answer_yes);
    {
        Desktop::EventScope scope {w.desktop};
        EXPECT_TRUE(w.win().close_by_user());
    }
    EXPECT_FALSE(w.win().loaded());
    EXPECT_TRUE(w.app.good_bye_form->loaded());
    EXPECT_EQ(w.folder.read("cosmolark.txt"), "");
}

// The help item sets topic 3 and shows the definitions window while the test stays at question 1.
TEST(IqWindow, HelpIqTestOpensTopicThreeOverTheQuestion) {
    IqWindow w {1};
    w.click("iq_test_menu");
    EXPECT_EQ(w.app.state.help_topic, 3);
    EXPECT_TRUE(w.app.definitions_form->visible());
    EXPECT_TRUE(w.win().loaded());
    EXPECT_EQ(w.test().question_number, 1);
}

// Sound item 1 sets sound_on to 0 and takes the tick; neither verdict then plays a cue.
TEST(IqWindow, SoundOffSilencesBothVerdicts) {
    IqWindow w {1};
    w.click("sound_menu", 1);
    EXPECT_EQ(w.app.state.sound_on, 0);
    w.host.take_sounds();
    w.answer(true);
    w.click(w.continue_button());
    w.answer(false);
    EXPECT_TRUE(w.host.take_sounds().empty());
    EXPECT_TRUE(w.get<MenuItem>("sound_menu", 1).checked());
}

// With every essay file from 1 to 38 deleted before load, the box shows the notice and answering,
// scoring and moving on still work.
TEST(IqWindow, MissingEssayShowsANoticeAndTheTestGoesOn) {
    IqWindow w {4, 1, [](Catalogue&, testing::TempFolder& folder) {
                    for (int s = 1; s <= 38; ++s)
                        std::filesystem::remove(folder.path(essay_file_name(s)));
                }};
    EXPECT_EQ(w.essay_box().text(), missing_essay_notice);
    w.answer(true);
    EXPECT_TRUE(w.essay_box().visible());
    EXPECT_EQ(w.test().iq_score, 5);
    w.click(w.continue_button());
    EXPECT_EQ(w.test().question_number, 2);
}

// Zeroing the clue counts of subjects 33 to 38 leaves area 4 with no answer subject: Continue
// shows at once, a card click scores nothing and opens no essay, and Continue still advances.
TEST(IqWindow, CategoryWithoutCluesLetsThePlayerMoveOn) {
    IqWindow w {4, 1, [](Catalogue& cat, testing::TempFolder&) {
                    for (int s = 33; s <= 38; ++s)
                        cat.subject_item_count[static_cast<unsigned>(s)] = 0;
                }};
    EXPECT_EQ(w.test().answer_subject, 0);
    EXPECT_EQ(w.label("question_label").caption(), "There are no clues for these subjects.");
    EXPECT_TRUE(w.continue_button().visible());
    w.click(w.title(0));
    EXPECT_FALSE(w.essay_box().visible());
    EXPECT_EQ(w.test().iq_score, 0);
    w.click(w.continue_button());
    EXPECT_EQ(w.test().question_number, 2);
}

// Cut to 8 subjects, the catalogue lets area 1 deal only the three it still holds, the answer
// among them, and a wrong answer is still crossed.
TEST(IqWindow, ShortCatalogueDealsTheSubjectsItHolds) {
    IqWindow w {1, 2, [](Catalogue& cat, testing::TempFolder&) { cat.subject_count = 8; }};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w.frame(i).visible(), i < 3) << i; // subjects 5, 7 and 8
    EXPECT_TRUE(w.test().answer_card >= 0 && w.test().answer_card < 3);
    w.answer(false);
    EXPECT_TRUE(w.get<Image>("Big_red_X").visible());
}

} // namespace
} // namespace cosmo
