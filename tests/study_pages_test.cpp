// The study level's rules: pages per subject area, the subject on each page,
// the clue sentences to set in bold, and the page and window captions.
#include "content/catalogue.h"
#include "content/essay.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "study/study_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cosmo {
namespace {

Catalogue fixed_tables() {
    Catalogue cat;
    load_category_tables(cat);
    return cat;
}

TEST(StudyPages, PagesPerSubjectArea) {
    const std::pair<int, int> cases[] {{0, 38}, {1, 9}, {2, 7},  {3, 9},
                                       {4, 6},  {5, 7}, {-1, 0}, {6, 0}};
    for (auto [area, pages] : cases)
        EXPECT_EQ(study_page_count(area), pages) << "area " << area;
}

TEST(StudyPages, CounterOutsideTheAreaStartsOverAtPageOne) {
    struct Case {
        int counter, count, page;
    };
    const Case cases[] {
        {1, 38, 1}, {38, 38, 38}, {39, 38, 1}, // past the last page
        {6, 6, 6},  {7, 6, 1},                 // a game's round counter left in a small area
        {0, 9, 1},  {-3, 9, 1},                // never stepped on, damaged
        {1, 0, 1},                             // an area without pages still shows a page
    };
    for (const Case& c : cases)
        EXPECT_EQ(study_page_in_range(c.counter, c.count), c.page)
            << c.counter << " of " << c.count;
}

TEST(StudyPages, SubjectOnEachPage) {
    const Catalogue cat = fixed_tables();
    struct Case {
        int area, page, subject;
    };
    const Case cases[] {
        {0, 1, 1},  {0, 17, 17}, {0, 38, 38}, {0, 39, 0}, {0, 0, 0},
        {1, 1, 5},  {1, 2, 7},   {1, 9, 17},  {1, 10, 0}, // the planets
        {2, 1, 2},  {2, 4, 20},  {2, 7, 23},              // asteroids, comets ...
        {3, 1, 24}, {3, 9, 32},                           // stars
        {4, 1, 33}, {4, 3, 35},  {4, 6, 38},  {4, 7, 0},  // galaxies and nebulae
        {5, 1, 1},  {5, 2, 6},   {5, 7, 19},              // other
        {6, 1, 0},  {-1, 1, 0},                           // no such area
    };
    for (const Case& c : cases)
        EXPECT_EQ(study_subject_for_page(cat, c.area, c.page), c.subject)
            << "area " << c.area << " page " << c.page;
}

TEST(StudyPages, EveryCategoryWalksItsOwnSubjectsInAscendingOrderOnce) {
    const Catalogue cat = fixed_tables();
    std::set<int> seen;
    for (int area = 1; area <= 5; ++area) {
        int previous = 0;
        for (int page = 1; page <= study_page_count(area); ++page) {
            const int s = study_subject_for_page(cat, area, page);
            EXPECT_GT(s, previous) << "area " << area << " page " << page;
            EXPECT_EQ(cat.subject_category[static_cast<unsigned>(s)], area);
            EXPECT_TRUE(seen.insert(s).second) << s;
            previous = s;
        }
    }
    EXPECT_EQ(seen.size(), 38u);
}

TEST(StudyPages, EmptyCatalogueHasNoSubjects) {
    const Catalogue empty; // the catalogue file was missing: no tables
    EXPECT_EQ(study_subject_for_page(empty, 0, 1), 0);
    EXPECT_EQ(study_subject_for_page(empty, 3, 1), 0);
}

// A short essay: a title line run into paragraph 1, and a paragraph whose
// second sentence starts with an abbreviation.
constexpr const char* essay_file = "Mercury\r\n\r\n"
                                   "Mercury is the planet closest to the Sun. It is small.\r\n\r\n"
                                   "Its day is longer than its year. Dr. Lee asked why? It spins "
                                   "slowly.\r\n";

struct Clue {
    int paragraph, sentence;
};

Catalogue with_clues(int subject, const std::vector<Clue>& clues) {
    Catalogue cat = fixed_tables();
    cat.subject_item_count[static_cast<unsigned>(subject)] = static_cast<int>(clues.size());
    for (std::size_t k = 0; k < clues.size(); ++k) {
        cat.item_number_a[static_cast<unsigned>(subject)][k + 1] = clues[k].paragraph;
        cat.item_number_b[static_cast<unsigned>(subject)][k + 1] = clues[k].sentence;
    }
    return cat;
}

// The bold stretches as the text they cover.
std::vector<std::string> bold_texts(const Catalogue& cat, int subject, const Essay& essay) {
    const std::string joined = joined_text(essay);
    std::vector<std::string> texts;
    for (auto [start, length] : study_bold_spans(cat, subject, essay))
        texts.push_back(
            joined.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
    return texts;
}

TEST(StudyBoldSpans, EveryClueSentenceOnceInClueOrder) {
    const Essay essay = cut_essay(essay_file);
    ASSERT_TRUE(essay.found);
    struct Case {
        const char* what;
        std::vector<Clue> clues;
        std::vector<std::string> bold;
    };
    const Case cases[] {
        {"one clue per sentence",
         {{1, 1}, {2, 2}, {2, 3}},
         {"MercuryMercury is the planet closest to the Sun.", " Dr. Lee asked why?",
          " It spins slowly."}},
        {"clue order, not text order",
         {{2, 1}, {1, 2}},
         {"Its day is longer than its year.", " It is small."}},
        {"two clues from one sentence", {{1, 2}, {1, 2}}, {" It is small."}},
        {"a clue past the paragraphs or sentences marks nothing",
         {{7, 1}, {1, 9}, {0, 0}, {2, 1}},
         {"Its day is longer than its year."}},
        {"no clues", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bold_texts(with_clues(5, c.clues), 5, essay), c.bold) << c.what;
}

TEST(StudyBoldSpans, NothingBoldForAMissingEssayOrASubjectOutsideTheTables) {
    const Catalogue cat = with_clues(5, {{1, 1}});
    Essay missing = cut_essay(essay_file);
    missing.found = false; // the notice stands in for the file
    EXPECT_TRUE(study_bold_spans(cat, 5, missing).empty());

    const Essay essay = cut_essay(essay_file);
    for (int subject : {0, -1, 61, 1000})
        EXPECT_TRUE(study_bold_spans(cat, subject, essay).empty()) << subject;
}

TEST(StudyBoldSpans, ClueInTheLastEmptyParagraphMarksNothing) {
    // The file ends with an empty line: its last paragraph is empty.
    const Essay essay = cut_essay("Mercury is the planet closest to the Sun.\r\n\r\n");
    EXPECT_TRUE(study_bold_spans(with_clues(5, {{2, 1}}), 5, essay).empty());
    EXPECT_EQ(bold_texts(with_clues(5, {{1, 1}}), 5, essay),
              std::vector<std::string> {"Mercury is the planet closest to the Sun."});
}

TEST(StudyCaptions, PageAndWindow) {
    HeadlessHost host;
    const Desktop desktop {host};
    EXPECT_EQ(study_page_caption(desktop, 1, 38), "Essay 1 of 38");
    EXPECT_EQ(study_page_caption(desktop, 6, 6), "Essay 6 of 6");
    EXPECT_EQ(study_window_caption(desktop, "The Nine Planets"),
              " Cosmolark            Level S Study           The Nine Planets");
}

} // namespace
} // namespace cosmo
