// The study window on the headless host: paging through an area, the bold
// clue sentences, the buttons on the last page, the menus, and damaged content.
#include "content/essay.h"
#include "solarez/solarez.h"
#include "study_window_fixture.h"

#include <filesystem>
#include <string>

namespace cosmo {
namespace {

using testing::StudyWindow;

// Every clue sentence of the subject is bold in the box, and nothing else is.
// A clue that points past the essay marks nothing; allow_dangling lets the
// damaged-content test have some.
void expect_clue_sentences_bold(const StudyWindow& w, int subject, bool allow_dangling = false) {
    const Catalogue& cat = w.app.state.catalogue;
    const Essay essay = read_essay(subject);
    const RichText& content = w.essay().content();
    ASSERT_EQ(content.text, joined_text(essay));
    std::vector<bool> clue_char(content.text.size(), false);
    const int clues = cat.subject_item_count[unsigned(subject)];
    for (int k = 1; k <= clues; ++k) {
        const ClueSpan span =
            locate_clue_sentence(essay, cat.item_number_a[unsigned(subject)][unsigned(k)],
                                 cat.item_number_b[unsigned(subject)][unsigned(k)]);
        if (!allow_dangling) {
            EXPECT_GT(span.length, 0) << "clue " << k;
        }
        for (int i = span.start; i < span.start + span.length; ++i)
            clue_char[unsigned(i)] = true;
    }
    for (std::size_t i = 0; i < clue_char.size(); ++i)
        ASSERT_EQ(content.formats[i].bold, clue_char[i]) << "character " << i;
}

void expect_page(const StudyWindow& w, int page, int count, int subject) {
    SCOPED_TRACE("page " + std::to_string(page));
    const Catalogue& cat = w.app.state.catalogue;
    EXPECT_EQ(w.app.state.round_number, page);
    EXPECT_EQ(w.win().page().subject, subject);
    EXPECT_EQ(w.label("Problem_number_label").caption(),
              "Essay " + std::to_string(page) + " of " + std::to_string(count));
    EXPECT_TRUE(w.label("Problem_number_label").visible());

    const std::string name = cat.subject_names[unsigned(subject)];
    const Label& title = w.label("capsule_title", 0);
    EXPECT_EQ(title.caption(), name);
    EXPECT_TRUE(title.visible());
    EXPECT_TRUE(title.font().bold);
    EXPECT_EQ(title.font().size, name.size() > 16 ? 8 : 9);

    const Image& picture = w.get<Image>("Image1", 0);
    EXPECT_EQ(picture.picture(), "zsolar" + std::to_string(subject) + ".BMP");
    EXPECT_TRUE(picture.visible());

    const RichTextBox& box = w.essay();
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.sel_start(), 0);
    EXPECT_EQ(box.sel_length(), 0);
    expect_clue_sentences_bold(w, subject);

    const CommandButton& again = w.button("play_again_command");
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(again.caption(), page == count ? "Go Through Review Again" : "Show Next Essay");
    EXPECT_EQ(w.button("play_first_level_command").visible(), page == count);
    EXPECT_EQ(w.button("play_first_level_command").caption(), "Play First Game Level");
    EXPECT_FALSE(w.button("CONTINUE_COMMAND").visible());
}

TEST(StudyWindow, AllUniversePagesThroughEverySubjectInCatalogueOrder) {
    StudyWindow w {0};
    for (int page = 1; page <= 38; ++page) {
        expect_page(w, page, 38, page);
        w.next_page();
    }
    // "Go Through Review Again" on the last page: page 1 again, games' record cleared.
    expect_page(w, 1, 38, 1);
    EXPECT_TRUE(w.win().visible());
    EXPECT_TRUE(w.host.take_messages().empty()); // no quit question on the way
}

TEST(StudyWindow, GalaxiesHaveSixPagesOfTheirOwnSubjects) {
    StudyWindow w {4};
    const int subjects[] {33, 34, 35, 36, 37, 38};
    for (int page = 1; page <= 6; ++page) {
        expect_page(w, page, 6, subjects[page - 1]);
        if (page < 6) w.next_page();
    }
    w.app.state.subject_used[35] = 1; // left by a game
    w.next_page();
    expect_page(w, 1, 6, 33);
    EXPECT_EQ(w.app.state.subject_used[35], 0);
}

TEST(StudyWindow, CaptionMenusAndPanel) {
    StudyWindow w {2};
    EXPECT_EQ(w.win().caption(),
              " Cosmolark            Level S Study           Asteroids, Meteors, Comets, etc.");
    EXPECT_EQ(w.app.state.subject_area_title, "Asteroids, Meteors, Comets, etc.");
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(w.get<MenuItem>("level_menu", j).checked(), j == 1) << j;
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(w.get<MenuItem>("subject_menu", j).checked(), j == 2) << j;
    EXPECT_EQ(w.get<MenuItem>("level_menu", 0).caption(), "IQ Test - Answer 20 Questions");

    const Shape& panel = w.get<Shape>("Shape1", 0);
    EXPECT_EQ(panel.back_color(), yellow);
    EXPECT_EQ(panel.back_style(), BackStyle::opaque);
    const RichTextBox& box = w.essay();
    EXPECT_EQ(box.back_color(), yellow);
    EXPECT_EQ(box.font().name, "Times New Roman");
    EXPECT_EQ(box.left(), panel.left() + 8);
    EXPECT_EQ(box.left() + box.width(), panel.left() + panel.width() - panel.border_width())
        << "the box ends inside the panel's border";
    EXPECT_EQ(box.right_margin(), box.width() - 20);
    const Image& picture = w.get<Image>("Image1", 0);
    EXPECT_EQ(picture.top(), 78);
    EXPECT_EQ(picture.left(), panel.left() + panel.width() / 2 - 50);
    EXPECT_EQ(box.top(), picture.top() + picture.height() + 10);
    EXPECT_EQ(w.label("capsule_title", 0).left(), picture.left() - 10);
    EXPECT_EQ(w.label("capsule_title", 0).mouse_pointer(), pointer_no_drop);
    EXPECT_EQ(picture.mouse_pointer(), pointer_no_drop);
    EXPECT_EQ(w.button("play_again_command").mouse_pointer(), pointer_custom);
    EXPECT_EQ(w.label("game_level_label").caption(), "Level S");
    EXPECT_EQ(w.label("Label5").caption() + w.label("Label6").caption(),
              "Note - Clues in the game appear in bold.");
    EXPECT_TRUE(w.label("Label6").font().bold);
    EXPECT_FALSE(w.label("Label5").font().bold);
}

TEST(StudyWindow, PlayFirstGameLevelOpensWindowBAtLevelOneInTheSameArea) {
    StudyWindow w {4};
    for (int page = 1; page < 6; ++page)
        w.next_page();
    w.app.state.subject_used[34] = 1;
    w.click("play_first_level_command");
    EXPECT_FALSE(w.win().loaded());
    ASSERT_TRUE(w.app.solarez->visible());
    EXPECT_EQ(w.app.state.current_level, 1);
    EXPECT_EQ(w.app.state.current_subject, 4);
    EXPECT_EQ(w.app.state.round_number, 1);
    EXPECT_TRUE(w.host.take_messages().empty());
}

TEST(StudyWindow, MenusStartOverAtPageOne) {
    StudyWindow w {1};
    w.next_page();
    w.next_page();
    expect_page(w, 3, 9, 8);
    w.menu("subject_menu", 3); // stars
    expect_page(w, 1, 9, 24);
    EXPECT_EQ(w.app.state.current_subject, 3);
    w.next_page();
    w.menu("level_menu", 1); // Level S again
    expect_page(w, 1, 9, 24);
    w.menu("level_menu", 2); // level 1
    EXPECT_FALSE(w.win().loaded());
    EXPECT_TRUE(w.app.solarez->visible());
}

TEST(StudyWindow, CounterLeftBeyondTheAreaStartsAtPageOne) {
    StudyWindow w {4, [](ProgramState& s) { s.round_number = 9; }};
    expect_page(w, 1, 6, 33);
}

TEST(StudyWindow, CloseBoxAsksTheQuitQuestion) {
    StudyWindow w {0};
    w.host.queue_answer(7); // No
    {
        Desktop::EventScope scope {w.desktop};
        EXPECT_FALSE(w.win().close_by_user());
    }
    EXPECT_TRUE(w.win().visible());
    ASSERT_EQ(w.host.take_messages().size(), 1u);
    w.next_page();
    expect_page(w, 2, 38, 2);
}

TEST(StudyWindow, DamagedContentShowsWhatThereIs) {
    // Subject 5 (page 1 of the planets): its essay is missing. Subject 7
    // (page 2): a clue points past its essay. Subject 8 (page 3): no clues.
    StudyWindow w {1, [](ProgramState& s) {
                       std::filesystem::remove("a5.txt");
                       s.catalogue.item_number_a[7][1] = 30;
                       s.catalogue.item_number_b[7][2] = 25;
                       s.catalogue.subject_item_count[8] = 0;
                   }};
    const RichTextBox& box = w.essay();
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.text(), missing_essay_notice);
    EXPECT_TRUE(box.content().bold_spans().empty());
    EXPECT_EQ(w.get<Image>("Image1", 0).picture(), "zsolar5.BMP");
    EXPECT_TRUE(w.get<Image>("Image1", 0).visible());

    w.next_page();
    EXPECT_EQ(w.win().page().subject, 7);
    EXPECT_TRUE(w.essay().visible());
    expect_clue_sentences_bold(w, 7, true);
    EXPECT_FALSE(w.essay().content().bold_spans().empty()); // the other clues
    const Catalogue& cat = w.app.state.catalogue;

    w.next_page();
    EXPECT_EQ(w.win().page().subject, 8);
    EXPECT_FALSE(w.essay().visible());
    EXPECT_EQ(w.label("capsule_title", 0).caption(), cat.subject_names[8]);
    EXPECT_TRUE(w.button("play_again_command").visible());
}

TEST(StudyWindow, MissingCatalogueStillPagesWithoutSubjects) {
    StudyWindow w {0, [](ProgramState& s) { s.catalogue = Catalogue {}; }};
    EXPECT_EQ(w.label("Problem_number_label").caption(), "Essay 1 of 38");
    EXPECT_EQ(w.win().page().subject, 0);
    EXPECT_FALSE(w.essay().visible());
    EXPECT_EQ(w.get<Image>("Image1", 0).picture(), "");
    w.next_page();
    EXPECT_EQ(w.label("Problem_number_label").caption(), "Essay 2 of 38");
}

} // namespace
} // namespace cosmo
