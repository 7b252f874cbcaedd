// Solarez's review screens: three columns with the essays and their clue
// sentences at levels 1-3, three rows with both clues and the essay view at
// level 6.
#include "content/essay.h"
#include "solarez_fixture.h"

#include <cmath>

namespace cosmo {
namespace {

using testing::SolarezRun;

// A round subject's catalogue number together with its name.
struct Subject {
    int number;
    std::string name;
};

// k runs 1..3, as in the deal's round_subject table.
Subject round_subject(const SolarezRun& w, int k) {
    int s = w.deal().round_subject[static_cast<unsigned>(k)];
    return {s, w.app.state.catalogue.subject_names[static_cast<unsigned>(s)]};
}

// The clue's sentence as the essay cutting gives it.
std::string clue_sentence_text(const SolarezRun& w, int subject, int clue) {
    const Catalogue& cat = w.app.state.catalogue;
    // item_number_a gives the clue's paragraph index within the essay. item_number_b gives a
    // sentence number counted from 1, hence the sentence - 1 below.
    const int paragraph = cat.item_number_a[unsigned(subject)][unsigned(clue)];
    const int sentence = cat.item_number_b[unsigned(subject)][unsigned(clue)];
    const Essay essay = read_essay(subject);
    return cut_sentences(essay.paragraphs[unsigned(paragraph)])[unsigned(sentence - 1)];
}

TEST(SolarezReview, ColumnsShowEachEssayWithTheClueSentenceInBold) {
    // These flags show that, across the seeds, both caret rules were exercised at least once.
    // Without them the test could pass with one branch never run.
    bool caret_at_start = false;
    bool caret_in_paragraph = false;
    for (unsigned long long seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Level 3, subject area 0, and a seed for the deal.
        SolarezRun w {3, 0, seed};
        w.play_round();
        // Three columns 257 wide, coloured yellow, green and yellow.
        const int panel_left[] {0, 259, 517};
        const int colours[] {yellow, green, yellow};
        for (int k = 1; k <= 3; ++k) {
            const int c = k - 1;
            const Subject s = round_subject(w, k);
            const int clue = w.deal().clue_pick[unsigned(k)];
            const Shape& panel = w.frame(c);
            EXPECT_EQ(panel.left(), panel_left[c]);
            EXPECT_EQ(panel.top(), 50);
            EXPECT_EQ(panel.width(), 257);
            EXPECT_EQ(panel.back_style(), BackStyle::opaque);
            EXPECT_EQ(panel.back_color(), colours[c]);
            EXPECT_EQ(panel.border_style(), BorderStyle::solid);

            const Label& name = w.title(c);
            EXPECT_EQ(name.caption(), s.name);
            EXPECT_EQ(name.left(), panel.left());
            EXPECT_EQ(name.font().size, 9);
            EXPECT_EQ(name.mouse_pointer(), pointer_no_drop);
            const Image& picture = w.picture(c);
            EXPECT_EQ(picture.picture(), "zsolar" + std::to_string(s.number) + ".BMP");
            EXPECT_EQ(picture.top(), 78);
            EXPECT_EQ(picture.left(), panel.left() + 2);
            EXPECT_EQ(picture.mouse_pointer(), pointer_no_drop);

            // On the review screen the title controls at indexes 3..5 (k + 2) hold the clue
            // labels.
            const Label& clue_label = w.title(k + 2);
            const std::string clue_text =
                w.app.state.catalogue.item_texts[unsigned(s.number)][unsigned(clue)];
            EXPECT_EQ(clue_label.caption(), "  " + clue_text);
            EXPECT_EQ(clue_label.font().name, "Arial");
            EXPECT_EQ(clue_label.font().size, 10);
            EXPECT_EQ(clue_label.top(), 50);
            // The clue label begins 8 pixels before the right edge of the name label.
            EXPECT_EQ(clue_label.left(), name.left() + name.width() - 8);
            EXPECT_TRUE(clue_label.visible());

            const auto& box = w.get<RichTextBox>("fact_list_rich", c);
            EXPECT_TRUE(box.visible());
            EXPECT_EQ(box.back_color(), colours[c]);
            EXPECT_EQ(box.left(), panel.left() + 8);
            EXPECT_EQ(box.top(), 196);
            EXPECT_EQ(box.height(), 280);
            EXPECT_EQ(box.right_margin(), box.width() - 20);
            const Essay essay = read_essay(s.number);
            EXPECT_EQ(box.text(), joined_text(essay));
            const auto spans = box.content().bold_spans();
            // Exactly one bold span, given as a (start, length) pair and read back here with
            // substr.
            ASSERT_EQ(spans.size(), 1u);
            EXPECT_EQ(box.text().substr(unsigned(spans[0].first), unsigned(spans[0].second)),
                      clue_sentence_text(w, s.number, clue));
            // The caret: 0 for a clue of paragraph 1, else 100 past its paragraph's start.
            const int paragraph =
                w.app.state.catalogue.item_number_a[unsigned(s.number)][unsigned(clue)];
            if (paragraph == 1) {
                EXPECT_EQ(box.sel_start(), 0);
                caret_at_start = true;
            } else {
                // For example, a paragraph starting at index 250 puts the caret at 350. The caret
                // is capped at the text length when the paragraph lies near the end.
                const auto start = box.text().find(essay.paragraphs[unsigned(paragraph)]);
                EXPECT_EQ(box.sel_start(), std::min<int>(int(start) + 100, int(box.text().size())));
                caret_in_paragraph = true;
            }
        }
    }
    EXPECT_TRUE(caret_at_start);
    EXPECT_TRUE(caret_in_paragraph);
}

TEST(SolarezReview, LongNamesGetTheSmallerTitle) {
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        // Level 1, subject area 4. The deal is checked before play_round, so seeds without a long
        // name cost no round.
        SolarezRun w {1, 4, seed};
        int column = 0;
        for (int k = 1; k <= 3; ++k)
            if (round_subject(w, k).name.size() > 16) column = k;
        if (column == 0) continue;
        w.play_round();
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(w.title(k - 1).font().size, k == column ? 8 : 9);
        // One qualifying seed is enough, so the test ends here.
        return;
    }
    // Reached only when none of seeds 1..40 deals a long name, so the test cannot pass without
    // checking anything.
    FAIL() << "no seed dealt a subject with a long name";
}

TEST(SolarezReview, RowsShowBothCluesBetweenTwoPictures) {
    SolarezRun w {6, 1};
    w.play_round(true);
    // The three rows are 150 pixels apart.
    const int row_top[] {33, 183, 333};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const int r = k - 1;
        const Subject s = round_subject(w, k);
        const Shape& panel = w.frame(r);
        EXPECT_EQ(panel.top(), row_top[r]);
        EXPECT_EQ(panel.left(), 40);
        // The row is 2 * 333 + 26 = 692 pixels wide.
        EXPECT_EQ(panel.width(), 2 * 333 + 26);
        EXPECT_EQ(panel.border_style(), BorderStyle::solid);
        const Label& name = w.title(r);
        // The title indexes per row are: r for the name, k+2 for the first clue, k+5 for the
        // second clue and k+8 for the name again. Picture k+2 is the second picture.
        const Label& clue_1 = w.title(k + 2);
        const Label& clue_2 = w.title(k + 5);
        const Label& name_again = w.title(k + 8);
        const Image& second = w.picture(k + 2);
        EXPECT_EQ(name.caption(), s.name);
        EXPECT_EQ(name.top(), panel.top() + 10);
        const auto& items = w.app.state.catalogue.item_texts[unsigned(s.number)];
        EXPECT_EQ(clue_1.caption(), items[unsigned(w.deal().clue_pick[unsigned(k)])]);
        EXPECT_EQ(clue_2.caption(), items[unsigned(w.deal().clue_pick_2[unsigned(k)])]);
        // The row is a horizontal chain with a 13-pixel gap between parts, where each step uses
        // the width of the name or of the first clue.
        EXPECT_EQ(clue_1.left(), name.left() + name.width() + 13);
        EXPECT_EQ(clue_2.left(), clue_1.left() + name.width() + 13);
        EXPECT_EQ(second.left(), clue_2.left() + clue_1.width() + 13);
        EXPECT_EQ(second.top(), panel.top() + 30);
        EXPECT_EQ(w.picture(r).left(), panel.left() + 30);
        EXPECT_EQ(name_again.caption(), s.name);
        EXPECT_EQ(name_again.left(), second.left() - 20);
        for (const Label* l : {&name, &clue_1, &clue_2, &name_again}) {
            EXPECT_TRUE(l->visible());
            EXPECT_EQ(l->mouse_pointer(), pointer_no_drop);
            EXPECT_EQ(l->back_style(), BackStyle::transparent);
        }
        const CommandButton& essay = w.button("command_facts", r);
        EXPECT_TRUE(essay.visible());
        EXPECT_EQ(essay.caption(), "Essay");
        EXPECT_EQ(essay.left(), panel.right() - 66);
        // The essay box stays hidden until the row's Essay button is pressed.
        EXPECT_FALSE(w.get<RichTextBox>("fact_list_rich", r).visible());
    }
}

TEST(SolarezReview, EssayViewOpensOverTheRowsUntilGoBack) {
    SolarezRun w {6, 2};
    w.play_round(true);
    auto& box = w.get<RichTextBox>("fact_list_rich", 0);
    auto& backdrop = w.get<TextBox>("fact_list_background");
    CommandButton& go_back = w.button("Command_off");
    EXPECT_EQ(go_back.caption(), "Go Back");
    // Button 1 opens round subject 2's essay in box 0, the one box shared by all rows.
    w.click("command_facts", 1);
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(backdrop.visible());
    EXPECT_TRUE(go_back.visible());
    const Essay second = read_essay(round_subject(w, 2).number);
    // Unlike the review columns, this view adds two blank lines before the essay and makes no
    // sentence bold.
    EXPECT_EQ(box.text(), "\r\n\r\n" + joined_text(second));
    EXPECT_TRUE(box.content().bold_spans().empty());
    const Shape& first_row = w.frame(0);
    // The backdrop is a strip above the box holding "Go Back"; the box
    // starts below it with room for the focus ring.
    EXPECT_EQ(backdrop.top(), first_row.top() - 1);
    EXPECT_EQ(go_back.top(), backdrop.top() + 3);
    EXPECT_EQ(backdrop.bottom(), go_back.bottom() + 1);
    // The box starts 8 pixels below the strip, leaving room for the focus ring.
    EXPECT_EQ(box.top(), go_back.bottom() + 1 + 8);
    EXPECT_EQ(box.left(), first_row.left() - 20);
    EXPECT_EQ(box.width(), 355);
    EXPECT_EQ(box.bottom(), first_row.top() + 30 + 3 * first_row.height() - 25 - 8);
    EXPECT_EQ(backdrop.left(), box.left() - 8);
    // Go Back is placed at 35% of the box width: 0.35 * 355 = 124.25, rounded to 124.
    EXPECT_EQ(go_back.left(), box.left() + static_cast<int>(std::lround(0.35 * 355)));
    EXPECT_GT(go_back.z(), box.z());
    // Another essay replaces the text in the same box.
    w.click("command_facts", 2);
    EXPECT_EQ(box.text(), "\r\n\r\n" + joined_text(read_essay(round_subject(w, 3).number)));
    // Go Back hides the box, the strip and itself, and leaves the play-again button showing.
    w.click(go_back);
    EXPECT_FALSE(box.visible());
    EXPECT_FALSE(backdrop.visible());
    EXPECT_FALSE(go_back.visible());
    EXPECT_TRUE(w.button("play_again_command").visible());
}

TEST(SolarezReview, MissingEssayShowsANoticeInsteadOfFailing) {
    SolarezRun w {2, 1};
    // The essay is removed before the round, so review column 1 must show the notice.
    std::filesystem::remove(w.folder.path(essay_file_name(round_subject(w, 2).number)));
    w.play_round();
    const auto& box = w.get<RichTextBox>("fact_list_rich", 1);
    EXPECT_TRUE(box.visible());
    EXPECT_NE(box.text().find(missing_essay_notice), std::string::npos);
    EXPECT_TRUE(box.content().bold_spans().empty());
}

} // namespace
} // namespace cosmo
