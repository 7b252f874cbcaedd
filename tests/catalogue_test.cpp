#include "content/catalogue.h"

#include "platform/seqfile.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>

namespace cosmo {
namespace {

using testing::TempFolder;

// Loads catalogue text the way start-up does: category tables first.
Catalogue load(std::string_view text) {
    Catalogue c;
    load_category_tables(c);
    load_catalogue_text(c, text);
    return c;
}

TEST(CategoryTables, HoldTheFixedCountsAndAgreeWithEachOther) {
    Catalogue c;
    load_category_tables(c);
    EXPECT_EQ(c.subject_count, 38);
    EXPECT_EQ(c.category_count, 5);
    const std::array<int, 6> expected {0, 9, 7, 9, 6, 7};
    std::array<int, 6> counted {};
    for (int n = 1; n <= 38; ++n) {
        ASSERT_GE(c.subject_category[n], 1) << n;
        ASSERT_LE(c.subject_category[n], 5) << n;
        ++counted[c.subject_category[n]];
    }
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(c.category_subject_count[k], expected[k]) << k;
        EXPECT_EQ(counted[k], expected[k]) << k;
    }
    EXPECT_EQ(c.subject_category[17], 1); // Pluto stays with the planets
    EXPECT_EQ(c.subject_category[1], 5);
    EXPECT_EQ(c.subject_category[24], 3);
    EXPECT_EQ(c.subject_category[38], 4);
}

TEST(Catalogue, ReadsHeaderAndItemLines) {
    Catalogue c = load("Pluto$\r\n"
                       "1203A bright; hot star\r\n"
                       "0102Second clue\r\n"
                       "0000Bonus?\r\n"
                       "0000Because.\r\n"
                       "\r\n");
    EXPECT_EQ(c.subject_names[1], "PLUTO");
    EXPECT_EQ(c.subject_item_count[1], 2);
    EXPECT_EQ(c.item_texts[1][1], "A bright, hot star");
    EXPECT_EQ(c.item_number_a[1][1], 12);
    EXPECT_EQ(c.item_number_b[1][1], 3);
    EXPECT_EQ(c.item_texts[1][2], "Second clue");
    EXPECT_EQ(c.subject_extra_1[1], "Bonus?");
    EXPECT_EQ(c.subject_extra_2[1], "Because.");
}

TEST(Catalogue, LastTwoItemLinesOfASubjectAreItsExtras) {
    Catalogue c = load("Mercury$\r\n0101one\r\n0102two\r\n0103three\r\n0201four\r\n0202five\r\n"
                       "0000sixth line\r\n0000seventh line\r\nVenus$\r\n0101v\r\n0000q\r\n0000a\r\n"
                       "\r\n");
    EXPECT_EQ(c.subject_item_count[1], 5);
    EXPECT_EQ(c.item_texts[1][5], "five");
    EXPECT_EQ(c.subject_extra_1[1], "sixth line");
    EXPECT_EQ(c.subject_extra_2[1], "seventh line");
    EXPECT_EQ(c.subject_names[2], "VENUS");
    EXPECT_EQ(c.subject_item_count[2], 1);
}

TEST(Catalogue, LineReadAtTheEndOfTheFileIsLost) {
    struct Case {
        const char* what;
        std::string_view ending;
        const char* extra_2;
    };
    const Case cases[] = {
        {"ends after the last line end", "0000last\r\n", "q"},
        {"ends without the last line end", "0000last", "q"},
        {"spare empty line keeps it", "0000last\r\n\r\n", "last"},
        {"spare line of blanks keeps it", "0000last\r\n   \r\n", "last"},
    };
    for (const auto& c : cases) {
        std::string text = "Mars$\r\n0101clue\r\n0000q\r\n";
        text += c.ending;
        Catalogue cat = load(text);
        EXPECT_EQ(cat.subject_extra_2[1], c.extra_2) << c.what;
    }
}

TEST(Catalogue, EmptyLinesChangeNothing) {
    Catalogue plain = load("Mars$\r\n0101a\r\n0102b\r\n0000q\r\n0000x\r\n\r\n");
    Catalogue spaced =
        load("\r\n\r\nMars$\r\n\r\n0101a\r\n\r\n\r\n0102b\r\n0000q\r\n\r\n0000x\r\n\r\n"
             "\r\n");
    EXPECT_EQ(spaced.subject_names, plain.subject_names);
    EXPECT_EQ(spaced.subject_item_count, plain.subject_item_count);
    EXPECT_EQ(spaced.item_texts, plain.item_texts);
    EXPECT_EQ(spaced.item_number_a, plain.item_number_a);
    EXPECT_EQ(spaced.item_number_b, plain.item_number_b);
    EXPECT_EQ(spaced.subject_extra_2, plain.subject_extra_2);
}

TEST(Catalogue, ReadsTheTwoDigitNumbers) {
    struct Case {
        std::string_view line;
        int a;
        int b;
        const char* text;
    };
    const Case cases[] = {
        {"0312x", 3, 12, "x"},  {"1203x", 12, 3, "x"}, {"0000x", 0, 0, "x"},
        {"9999x", 99, 99, "x"}, {"0A05x", 0, 5, "x"},  {"A5B7x", 5, 7, "x"},
        {"1x2yx", 10, 20, "x"}, {"12", 12, 0, ""},     {"7", 70, 0, ""},
        {"0312", 3, 12, ""},
    };
    for (const auto& c : cases) {
        std::string text = "Sun$\r\n";
        text += c.line;
        text += "\r\n0000q\r\n0000a\r\n\r\n";
        Catalogue cat = load(text);
        EXPECT_EQ(cat.item_number_a[1][1], c.a) << c.line;
        EXPECT_EQ(cat.item_number_b[1][1], c.b) << c.line;
        EXPECT_EQ(cat.item_texts[1][1], c.text) << c.line;
    }
}

TEST(Catalogue, CommaInAnItemLineSplitsItInTwo) {
    Catalogue c = load("Moon$\r\n0101grey, dusty\r\n0000q\r\n0000a\r\n\r\n");
    EXPECT_EQ(c.subject_item_count[1], 2);
    EXPECT_EQ(c.item_texts[1][1], "grey");
    // The second field is "dusty" with its blank trimmed: "dust" is taken as the numbers.
    EXPECT_EQ(c.item_texts[1][2], "y");
    EXPECT_EQ(c.item_number_a[1][2], 0);
}

TEST(Catalogue, ItemsBeforeTheFirstHeaderBelongToSubjectZero) {
    Catalogue c = load("0101stray\r\n0202also stray\r\nMars$\r\n0101a\r\n0000q\r\n0000x\r\n\r\n");
    EXPECT_EQ(c.subject_item_count[0], 2);
    EXPECT_EQ(c.item_texts[0][2], "also stray");
    EXPECT_EQ(c.subject_item_count[1], 1);
}

TEST(Catalogue, SubjectsWithTooFewItemLinesDoNotBreakTheTables) {
    Catalogue c = load("One$\r\n0000only\r\nNone$\r\nThree$\r\n0101a\r\n0000q\r\n0000x\r\n\r\n");
    EXPECT_EQ(c.subject_item_count[1], 0);
    EXPECT_EQ(c.subject_extra_1[1], "");
    EXPECT_EQ(c.subject_extra_2[1], "only");
    EXPECT_EQ(c.subject_item_count[2], 0);
    EXPECT_EQ(c.subject_extra_2[2], "");
    EXPECT_EQ(c.subject_item_count[3], 1);
    // Subjects the file does not hold stay empty.
    EXPECT_EQ(c.subject_names[38], "");
    EXPECT_EQ(c.subject_item_count[38], 0);
}

TEST(Catalogue, TablesGrowForLargeFiles) {
    std::string text;
    for (int n = 1; n <= 70; ++n) {
        text += "S" + std::to_string(n) + "$\r\n";
        const int items = n == 2 ? 40 : 3;
        for (int k = 1; k <= items; ++k)
            text += "0101item " + std::to_string(k) + "\r\n";
    }
    text += "\r\n";
    Catalogue c = load(text);
    ASSERT_GE(c.subject_names.size(), 71u);
    EXPECT_EQ(c.subject_names[70], "S70");
    EXPECT_EQ(c.subject_item_count[2], 38);
    EXPECT_EQ(c.item_texts[2][38], "item 38");
    EXPECT_EQ(c.subject_extra_2[2], "item 40");
    // Past the 38 subjects of the game no lines are taken as extras.
    EXPECT_EQ(c.subject_item_count[70], 3);
}

TEST(Catalogue, StopsAfterAThousandItemLines) {
    std::string text = "Big$\r\n";
    for (int k = 1; k <= 1005; ++k)
        text += "0101x" + std::to_string(k) + "\r\n";
    text += "\r\n";
    Catalogue c;
    load_category_tables(c);
    CatalogueLines lines;
    load_catalogue_text(c, text, &lines);
    EXPECT_EQ(c.subject_item_count[1], 998);
    EXPECT_EQ(c.subject_extra_2[1], "x1000");
    EXPECT_EQ(lines.item_lines_read, 1000);
    EXPECT_TRUE(lines.stopped_at_limit);
}

TEST(Catalogue, RecordsTheLineOfEverySubjectAndItem) {
    Catalogue c;
    load_category_tables(c);
    CatalogueLines lines;
    load_catalogue_text(c, "0101stray\r\n\r\nMars$\r\n0101a\r\n\r\n0000q\r\n0000x\r\n\r\n", &lines);
    EXPECT_EQ(lines.item_line[0][1], 1);
    EXPECT_EQ(lines.subject_line[1], 3);
    EXPECT_EQ(lines.item_line[1], (std::vector<int> {0, 4, 6, 7}));
    EXPECT_FALSE(lines.stopped_at_limit);
}

TEST(Catalogue, MissingFileLeavesTheTablesEmpty) {
    TempFolder folder;
    Catalogue c;
    load_category_tables(c);
    load_catalogue_text(c, "Mars$\r\n0101a\r\n0000q\r\n0000x\r\n\r\n");
    EXPECT_FALSE(load_catalogue(c, folder.path("solar4z_numb.txt")));
    EXPECT_EQ(c.subject_names[1], "");
    EXPECT_EQ(c.subject_item_count[1], 0);
    EXPECT_EQ(c.subject_count, 38); // the fixed tables stay
}

TEST(Catalogue, LoadsAFile) {
    TempFolder folder;
    const std::string path =
        folder.write("solar4z_numb.txt", "Gravity$\r\n0103A pull\r\n0000q\r\n0000x\r\n\r\n");
    Catalogue c;
    load_category_tables(c);
    ASSERT_TRUE(load_catalogue(c, path));
    EXPECT_EQ(c.subject_names[1], "GRAVITY");
    EXPECT_EQ(c.item_texts[1][1], "A pull");
}

const std::string ends_cut =
    "it is cut short (its last line holds data where a whole file ends with an empty line)";

TEST(Catalogue, SaysWhatMakesALoadedFileUnusable) {
    // A whole catalogue of 38 subjects, each with one clue and its two extras.
    std::string whole;
    for (int n = 1; n <= 38; ++n)
        whole += "Subject " + std::to_string(n) + "$\r\n0101A clue\r\n0000q\r\n0000x\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"whole", whole + "\r\n", ""},
        {"empty", "", "it is empty"},
        {"only empty lines", "\r\n\r\n\n", "it is empty"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\n", 18),
         "it holds no subject names (lines ending in \"$\")"},
        {"cut short", whole.substr(0, whole.find("Subject 3$")),
         "it holds 2 subjects where the game needs 38"},
        {"a subject without clues",
         "Mars$\r\n0000q\r\n0000x\r\n" + whole.substr(whole.find("Subject 2$")) + "\r\n",
         "subject 1 (MARS) has no clues"},
        {"a subject without a name", "$\r\n" + whole.substr(whole.find("0101")) + "\r\n",
         "subject 1 has no name"},
        // Every subject still there, but the end is gone: the cut lands inside
        // the last line, or right after a line end, or in the spare line.
        {"end cut inside the last line", whole.substr(0, whole.size() - 3), ends_cut},
        {"end cut after the last line end", whole, ends_cut},
        {"end cut inside the spare line", whole + "\r", ""},
        {"spare line of blanks", whole + "  \r\n", ""},
    };
    for (const Case& c : cases) {
        Catalogue catalogue;
        load_category_tables(catalogue);
        load_catalogue_text(catalogue, c.text);
        EXPECT_EQ(catalogue_fault(catalogue), c.fault) << c.what;
    }
}

TEST(Catalogue, TheDeliveredCatalogueWithItsLast200BytesGoneIsRefused) {
    // As it is, the delivered catalogue is whole; with its end gone it still
    // holds every subject, and only its missing spare line tells.
    std::optional<std::string> text =
        read_whole_file(std::string(COSMOLARK_SOURCE_DATA_DIR) + "/solar4z_numb.txt");
    ASSERT_TRUE(text && text->size() > 200);
    Catalogue whole = load(*text);
    EXPECT_EQ(catalogue_fault(whole), "");
    Catalogue cut = load(std::string_view(*text).substr(0, text->size() - 200));
    EXPECT_EQ(cut.subjects_read, 38);
    EXPECT_EQ(catalogue_fault(cut), ends_cut);
}

} // namespace
} // namespace cosmo
