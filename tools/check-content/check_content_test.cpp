#include "content_check.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace cosmo::content_check {
namespace {

using cosmo::testing::TempFolder;

// A made-up word of six letters, different for every subject, paragraph and sentence.
std::string token(int n, int p, int s) {
    return std::string("qu") + static_cast<char>('a' + n % 26) + static_cast<char>('a' + n / 26) +
           static_cast<char>('a' + p) + static_cast<char>('a' + s);
}

std::string sentence(int n, int p, int s) {
    return "Observers describe the remarkable " + token(n, p, s) +
           " feature across distant regions while watching every night carefully.";
}

std::string clue(int n, int p, int s) {
    return "This shows the remarkable " + token(n, p, s) + " feature across distant regions";
}

// Content that passes every check: 38 subjects, each with an essay of four
// paragraphs of five sentences and eight clues from all four paragraphs.
// Tests break one thing at a time.
struct Content {
    std::vector<std::string> catalogue; // lines without their CR LF
    std::map<int, std::string> essays;
    bool spare_line = true;

    Content() {
        for (int n = 1; n <= 38; ++n) {
            catalogue.push_back(std::string(subject_order[static_cast<std::size_t>(n - 1)]) + "$");
            for (int p = 1; p <= 4; ++p)
                for (int s = 1; s <= 2; ++s)
                    catalogue.push_back("0" + std::to_string(p) + "0" + std::to_string(s) +
                                        clue(n, p, s));
            catalogue.push_back("0000Which of these glows in a remarkable way " +
                                std::to_string(n) + "?");
            catalogue.push_back("0000Because its glow is remarkable.");
            std::string essay;
            for (int p = 1; p <= 4; ++p) {
                for (int s = 1; s <= 5; ++s)
                    essay += (s > 1 ? " " : "") + sentence(n, p, s);
                essay += p < 4 ? "\r\n\r\n" : "\r\n";
            }
            essays[n] = essay;
        }
    }

    // The catalogue line (1-based) of subject n's item k.
    int line_of(int n, int k) const {
        int subject = 0;
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (catalogue[i].ends_with("$")) {
                ++subject;
                if (subject == n && k == 0) return static_cast<int>(i) + 1;
            } else if (subject == n && --k == 0) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
    std::string& item(int n, int k) {
        return catalogue[static_cast<std::size_t>(line_of(n, k) - 1)];
    }

    void write(const TempFolder& folder) const {
        std::string text;
        for (const std::string& line : catalogue)
            text += line + "\r\n";
        if (spare_line) text += "\r\n";
        folder.write(catalogue_file, text);
        for (const auto& [n, essay] : essays)
            folder.write("a" + std::to_string(n) + ".txt", essay);
    }
};

std::vector<Fault> check(const Content& content) {
    TempFolder folder;
    content.write(folder);
    return check_content(folder.path(""));
}

std::string all(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults)
        out += describe(f) + "\n";
    return out;
}

TEST(CheckContent, PassesGoodContent) {
    Content good;
    const auto faults = check(good);
    EXPECT_TRUE(faults.empty()) << all(faults);
}

TEST(CheckContent, ReportsEachFaultWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::function<void(Content&)> spoil;
        std::string file;
        std::function<int(const Content&)> line;
        std::string message;
        bool alone; // no fault on any other line
    };
    const std::string cat = catalogue_file;
    auto item = [](int n, int k) { return [n, k](const Content& c) { return c.line_of(n, k); }; };
    auto at = [](int line) { return [line](const Content&) { return line; }; };
    const Case cases[] = {
        {"clue pointing past the essay's paragraphs",
         [](Content& c) { c.item(3, 1).replace(0, 4, "0901"); }, cat, item(3, 1),
         "points to paragraph 9, sentence 1 of a3.txt, which has 4 paragraphs", true},
        {"clue pointing past its paragraph's sentences",
         [](Content& c) { c.item(3, 2).replace(0, 4, "0109"); }, cat, item(3, 2),
         "paragraph has 5 sentences", true},
        {"comma in a clue", [](Content& c) { c.item(5, 2) += ", also"; }, cat, item(5, 2),
         "holds a comma", true},
        {"missing spare line", [](Content& c) { c.spare_line = false; }, cat,
         [](const Content& c) { return static_cast<int>(c.catalogue.size()); },
         "the last line carries data", false},
        {"name in a clue", [](Content& c) { c.item(12, 1) += " near Mars"; }, cat, item(12, 1),
         "names its subject with the word \"mars\"", true},
        {"singular of a one-word name", [](Content& c) { c.item(2, 3) += " of an asteroid"; }, cat,
         item(2, 3), "word \"asteroid\"", true},
        {"distinctive word of a longer name", [](Content& c) { c.item(22, 4) += " in the belt"; },
         cat, item(22, 4), "word \"belt\"", true},
        {"name in the bonus question", [](Content& c) { c.item(17, 9) += " Pluto?"; }, cat,
         item(17, 9), "the bonus question names its subject", true},
        {"clue too long", [](Content& c) { c.item(6, 1) += std::string(50, 'x'); }, cat, item(6, 1),
         "at most 110 fit", true},
        {"bonus question too long", [](Content& c) { c.item(6, 9) += std::string(120, 'x'); }, cat,
         item(6, 9), "at most 140 fit", true},
        {"explanation too long", [](Content& c) { c.item(6, 10) += std::string(180, 'x'); }, cat,
         item(6, 10), "at most 200 fit", true},
        {"clue that does not say what its sentence says",
         [](Content& c) { c.item(7, 1) = "0101Purple elephants dance merrily upon golden hills"; },
         cat, item(7, 1), "shares 0 of its 6 content words", true},
        {"same clue twice", [](Content& c) { c.item(9, 1) = c.item(8, 1); }, cat, item(9, 1),
         "the same as the one on line", false},
        {"subjects out of order", [](Content& c) { std::swap(c.item(13, 0), c.item(14, 0)); }, cat,
         item(13, 0), "subject 13 is \"SATURN\" but must be \"JUPITER\"", false},
        {"too few clues",
         [](Content& c) {
             for (int k = 0; k < 2; ++k)
                 c.catalogue.erase(c.catalogue.begin() + c.line_of(10, 1) - 1);
         },
         cat, item(10, 0), "has 6 clues; it must have 8 to 12", true},
        {"clues from two paragraphs only",
         [](Content& c) {
             c.item(15, 5) = "0103" + clue(15, 1, 3);
             c.item(15, 6) = "0104" + clue(15, 1, 4);
             c.item(15, 7) = "0105" + clue(15, 1, 5);
             c.item(15, 8) = "0203" + clue(15, 2, 3);
         },
         cat, item(15, 0), "takes its clues from 2 paragraphs; at least 3 are needed", true},
        {"extras without 0000", [](Content& c) { c.item(11, 9).replace(0, 4, "0101"); }, cat,
         item(11, 9), "start with 0000", true},
        {"item line without its numbers", [](Content& c) { c.item(4, 2).replace(0, 4, "ab"); }, cat,
         item(4, 2), "does not start with four digits", false},
        {"non-ASCII in an essay", [](Content& c) { c.essays[20].replace(10, 1, "\xe2\x80\x94"); },
         "a20.txt", at(1), "character 0xE2 at column 11 is not plain ASCII", true},
        {"bare LF in an essay",
         [](Content& c) { c.essays[21].replace(c.essays[21].find("\r\n"), 2, "\n"); }, "a21.txt",
         at(1), "bare LF", false},
        {"heading line in an essay",
         [](Content& c) { c.essays[23] = "Oort Cloud\r\n\r\n" + c.essays[23]; }, "a23.txt", at(1),
         "15 characters or fewer", true},
        {"paragraph broken over two lines",
         [](Content& c) {
             std::string& e = c.essays[24];
             e.insert(e.find(". ") + 1, "\r\n");
         },
         "a24.txt", at(2), "without an empty line between", false},
        {"missing essay", [](Content& c) { c.essays.erase(25); }, "a25.txt", at(0),
         "the essay is missing", true},
        {"too few paragraphs",
         [](Content& c) {
             std::string& e = c.essays[26];
             e.erase(e.rfind("\r\n\r\n"));
             e += "\r\n";
         },
         "a26.txt", at(0), "has 3 paragraphs; it must have 4 to 6", false},
    };
    for (const auto& c : cases) {
        Content content;
        c.spoil(content);
        const std::vector<Fault> faults = check(content);
        const int line = c.line(content);
        bool found = false;
        for (const Fault& f : faults)
            found = found || (f.file == c.file && f.line == line &&
                              f.message.find(c.message) != std::string::npos);
        EXPECT_TRUE(found) << c.what << ": expected " << c.file << ":" << line << ": " << c.message
                           << "\ngot:\n"
                           << all(faults);
        if (!c.alone) continue;
        for (const Fault& f : faults)
            EXPECT_TRUE(f.file == c.file && f.line == line) << c.what << ": " << describe(f);
    }
}

TEST(CheckContent, ReportsAMissingCatalogueAndGoesOnWithTheEssays) {
    TempFolder folder;
    Content content;
    content.write(folder);
    std::filesystem::remove(folder.path(catalogue_file));
    const auto faults = check_content(folder.path(""));
    ASSERT_EQ(faults.size(), 1u) << all(faults);
    EXPECT_EQ(describe(faults[0]), "solar4z_numb.txt:0: the catalogue is missing");
}

TEST(NameRule, ForbidsTheNameAndItsDistinctiveWords) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"Asteroids", {"asteroids", "asteroid"}},
        {"The Moon", {"moon"}},
        {"Uranus", {"uranus"}},
        {"Halley's Comet", {"halley"}},
        {"The Milky Way", {"milky"}},
        {"Red Giant", {"giant"}},
        {"Neutron Star", {"neutron"}},
        {"Elliptical Galaxy", {"elliptical"}},
        {"Space Travel", {"travel"}},
        {"The Big Bang", {"bang"}},
        {"Black Hole", {"black", "hole"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forbidden_words(c.name), c.words) << c.name;
}

TEST(MeaningRule, CountsWordsOfFourOrMoreLettersThatAreNoStopWords) {
    EXPECT_EQ(content_words("This planet has the largest moons; about 95 of them."),
              (std::vector<std::string> {"planet", "largest", "moons"}));
    EXPECT_EQ(words_of("Nature's 2nd RULE"),
              (std::vector<std::string> {"nature", "s", "nd", "rule"}));
}

TEST(ShowSubject, PrintsEachClueBesideItsSentence) {
    TempFolder folder;
    Content content;
    content.item(3, 8).replace(0, 4, "0907");
    content.write(folder);
    std::ostringstream out;
    ASSERT_TRUE(show_subject(folder.path(""), 3, out));
    const std::string shown = out.str();
    const std::string sentence_2_1 = "[2.1] " + sentence(3, 2, 1) + "\n";
    const std::string clue_3 = "        clue 3 (line " + std::to_string(content.line_of(3, 3)) +
                               "): " + clue(3, 2, 1) + "\n";
    EXPECT_NE(shown.find(sentence_2_1 + clue_3), std::string::npos) << shown;
    EXPECT_NE(shown.find("Clues that point to no sentence\n  clue 8"), std::string::npos) << shown;
    EXPECT_NE(shown.find("1 fault\n"), std::string::npos) << shown;
    EXPECT_FALSE(show_subject(folder.path(""), 39, out));
}

} // namespace
} // namespace cosmo::content_check
