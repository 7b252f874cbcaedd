#include "content_check.h"

#include "content/picture_descriptions.h"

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

// Plain words, so that the essays read at an easy grade.
std::string sentence(int n, int p, int s) {
    return "Kids can see the bright " + token(n, p, s) + " spot in the sky at night from home.";
}

std::string clue(int n, int p, int s) {
    return "Kids can see its bright " + token(n, p, s) + " spot in the sky";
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
        std::string pictures;
        for (int n = 1; n <= 38; ++n)
            pictures += std::to_string(n) + ",\"A bright spot in the sky.\"\r\n";
        folder.write(picture_descriptions_file, pictures);
    }
};

// The fixture's subjects are made up: none is a single example of another.
CheckOptions fixture_options(std::filesystem::path allowed_clues = {}) {
    CheckOptions options;
    options.allowed_clues = std::move(allowed_clues);
    options.single_examples.clear();
    return options;
}

std::vector<Fault> check(const Content& content, const CheckOptions& options = fixture_options()) {
    TempFolder folder;
    content.write(folder);
    return check_content(folder.path(""), options);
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
        {"clue too long", [](Content& c) { c.item(6, 1) += std::string(70, 'x'); }, cat, item(6, 1),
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
        // "Red" names two kinds of star; "blue" and "white" name one each.
        {"Red Dwarf", {"dwarf"}},
        {"Blue Giant", {"blue", "giant"}},
        {"White Dwarf", {"white", "dwarf"}},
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
    ASSERT_TRUE(show_subject(folder.path(""), 3, out, fixture_options()));
    const std::string shown = out.str();
    const std::string sentence_2_1 = "[2.1] " + sentence(3, 2, 1) + "\n";
    const std::string clue_3 = "        clue 3 (line " + std::to_string(content.line_of(3, 3)) +
                               "): " + clue(3, 2, 1) + "\n";
    EXPECT_NE(shown.find(sentence_2_1 + clue_3), std::string::npos) << shown;
    EXPECT_NE(shown.find("Clues that point to no sentence\n  clue 8"), std::string::npos) << shown;
    EXPECT_NE(shown.find("1 fault\n"), std::string::npos) << shown;
    EXPECT_FALSE(show_subject(folder.path(""), 39, out));
}

TEST(ReadingLevel, CountsSyllablesByVowelGroups) {
    const std::pair<const char*, int> cases[] = {
        {"the", 1},      {"make", 1},    {"table", 2},  {"free", 1},    {"eye", 1},
        {"planet", 2},   {"Jupiter", 3}, {"rhythm", 1}, {"queue", 1},   {"be", 1},
        {"galaxies", 3}, {"sky", 1},     {"a", 1},      {"nucleus", 2}, {"comet's", 2},
    };
    for (const auto& [word, count] : cases)
        EXPECT_EQ(syllables(word), count) << word;
}

TEST(ReadingLevel, GradesLikeTheWritersScript) {
    // The values the writers' script gives: 0.39 words per sentence + 11.8
    // syllables per word - 15.59.
    struct Case {
        const char* text;
        double grade;
        int words;
        int sentences;
    };
    const Case cases[] = {
        {"The cat sat. The dog ran.", -2.62, 6, 2},
        // "?" and "!" end sentences, closing quotes with them; "2.5" is two
        // words and ends no sentence.
        {"Is it 2.5 km? \"Yes!\" he said.", -5.70, 8, 3},
        // Line ends count as blanks; pieces without a letter are no sentences.
        {"Planets orbit.\r\n\r\n1986. Stars shine.", 2.89, 4, 2},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        int words = -1;
        int sentences = -1;
        EXPECT_NEAR(flesch_kincaid_grade(c.text, &words, &sentences), c.grade, 0.005) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
        EXPECT_EQ(sentences, c.sentences) << c.text;
    }
}

// A sentence of the given number of words, one syllable each.
std::string plain_sentence(int words) {
    std::string text = "Kids";
    for (int i = 1; i < words; ++i)
        text += " see";
    return text + ".";
}

TEST(ReadingLevel, FindsTheLongestSentenceAsTheGameCutsIt) {
    // "Dr." ends no sentence for the game: its piece is too short.
    const std::vector<std::string> paragraphs = {"", plain_sentence(6) + " " + plain_sentence(13),
                                                 plain_sentence(6) + " Dr. Who sees " +
                                                     plain_sentence(12)};
    const ReadingLevel level = reading_level("", paragraphs);
    EXPECT_EQ(level.longest_words, 15);
    EXPECT_EQ(level.longest_paragraph, 2);
    EXPECT_EQ(level.longest_number, 2);
}

// Fault messages of one kind, as "file:line: message" lines.
std::string of_kind(const std::vector<Fault>& faults, FaultKind kind) {
    std::string out;
    for (const Fault& f : faults)
        if (f.kind == kind) out += describe(f) + "\n";
    return out;
}

TEST(CheckContent, ReportsEssaysThatAreHardToRead) {
    struct Case {
        const char* what;
        std::function<void(Content&)> spoil;
        std::string expected; // "" for no reading fault
    };
    // Replaces the third sentence of subject n's paragraph p with another text.
    auto put = [](int n, int p, std::string text) {
        return [n, p, text](Content& c) {
            std::string& e = c.essays[n];
            const std::string old = sentence(n, p, 3);
            e.replace(e.find(old), old.size(), text);
        };
    };
    const Case cases[] = {
        {"sentence of 30 words", put(5, 2, plain_sentence(30)),
         "a5.txt:3: sentence 2.3 has 30 words; at most 29: \"Kids see see"},
        {"sentence of 29 words", put(5, 2, plain_sentence(29)), ""},
        {"30 words the game cuts as two sentences",
         put(6, 1, plain_sentence(15) + " " + plain_sentence(15)), ""},
        {"essay above grade 9",
         [](Content& c) {
             std::string& e = c.essays[7];
             for (int p = 1; p <= 4; ++p)
                 for (int s = 1; s <= 5; ++s) {
                     const std::string old = sentence(7, p, s);
                     e.replace(e.find(old), old.size(),
                               "Astronomers considered unusual observations with "
                               "considerable mathematical interpretation.");
                 }
         },
         "a7.txt:0: the essay reads at grade"},
        {"median above 7.5",
         [](Content& c) {
             for (auto& [n, essay] : c.essays)
                 for (std::size_t at = 0; (at = essay.find(" the sky ", at)) != std::string::npos;)
                     essay.replace(at, 9, " the enormous complicated atmospheric sky ");
         },
         "the essays' median grade is"},
    };
    for (const auto& c : cases) {
        Content content;
        c.spoil(content);
        const std::string found = of_kind(check(content), FaultKind::reading);
        if (c.expected.empty())
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

TEST(CrossSubject, StemsAndPairsTheWordsThatCarryMeaning) {
    EXPECT_EQ(stem("tails"), "tail");
    EXPECT_EQ(stem("galaxies"), "galaxy");
    EXPECT_EQ(stem("orbiting"), stem("orbit"));
    EXPECT_EQ(stem("spinning"), stem("spin"));
    EXPECT_EQ(stem("making"), stem("make"));
    EXPECT_EQ(stem("gases"), "gas");
    EXPECT_EQ(stem("Uranus"), "Uranus");
    EXPECT_EQ(clue_terms("This ice giant is 2,380 km wide and one of the coldest."),
              (std::vector<std::string> {"2380", "coldest", "giant", "ice", "ice giant", "wid",
                                         "wid coldest"}));
}

// Subject n's clue k and the sentence it points to, rewritten to say text.
void rewrite_clue(Content& c, int n, int k, const std::string& text) {
    const std::string& line = c.item(n, k);
    const int p = line[1] - '0';
    const int s = line[3] - '0';
    std::string& e = c.essays[n];
    const std::string old = sentence(n, p, s);
    e.replace(e.find(old), old.size(), text + ".");
    c.item(n, k) = line.substr(0, 4) + text;
}

// Adds a sentence at the end of subject n's essay.
void add_sentence(Content& c, int n, const std::string& text) {
    std::string& e = c.essays[n];
    e.insert(e.size() - 2, " " + text + ".");
}

TEST(CrossSubject, ListsCluesThatFitAnotherSubject) {
    struct Case {
        const char* what;
        std::function<void(Content&)> change;
        int subject;
        int clue;
        std::string message; // "" for no cross-subject fault at all
        bool halley_one_of_comets = false;
    };
    const Case cases[] = {
        {"the same rare words in another essay",
         [](Content& c) {
             rewrite_clue(c, 13, 2, "This gas giant is mostly hydrogen and helium");
             add_sentence(c, 14, "Saturn is also a gas giant of hydrogen and helium");
         },
         13, 2, "the clue fits Saturn about as well as its own subject"},
        {"a pair of words shared, the rest its own",
         [](Content& c) {
             rewrite_clue(c, 16, 3, "This ice giant is four times as wide as our planet");
             add_sentence(c, 15, "Uranus is an ice giant too and four times as wide as our planet");
         },
         16, 3, "the clue fits Uranus"},
        {"rare words spread over another essay's paragraphs",
         [](Content& c) {
             rewrite_clue(c, 13, 2, "This gas giant is mostly hydrogen and helium");
             add_sentence(c, 14, "Saturn is a gas planet");
             c.essays[14] += "\r\n\r\nIt has hydrogen in it. The rest is helium for sure.\r\n";
             c.essays[14].erase(c.essays[14].size() - 2);
         },
         0, 0, ""},
        {"a common word shared",
         [](Content& c) {
             rewrite_clue(c, 8, 1, "Our home planet has one big moon in the sky");
             add_sentence(c, 12, "This planet has two little moons");
         },
         0, 0, ""},
        {"true of every comet, so of Halley's too",
         [](Content& c) { rewrite_clue(c, 3, 3, "Scientists often call these dirty snowballs"); },
         3, 3, "the clue fits Halley's Comet", true},
        {"the whole name of another subject",
         [](Content& c) {
             rewrite_clue(c, 38, 4, "Gas spirals toward its black hole and forms a whirling disk");
         },
         38, 4, "the clue names Black Hole"},
        {"the words of another subject's name, but apart",
         [](Content& c) { rewrite_clue(c, 13, 3, "Its Great Red Spot is a giant storm"); }, 0, 0,
         ""},
    };
    for (const auto& c : cases) {
        Content content;
        c.change(content);
        CheckOptions options = fixture_options();
        if (c.halley_one_of_comets) options.single_examples = {{21, 3}};
        const std::vector<Fault> faults = check(content, options);
        const std::string found = of_kind(faults, FaultKind::cross_subject);
        if (c.message.empty()) {
            EXPECT_EQ(found, "") << c.what;
            continue;
        }
        const std::string expected = std::string(catalogue_file) + ":" +
                                     std::to_string(content.line_of(c.subject, c.clue)) + ": " +
                                     c.message;
        EXPECT_NE(found.find(expected), std::string::npos) << c.what << ":\n" << found;
        EXPECT_EQ(of_kind(faults, FaultKind::content), "") << c.what;
    }
}

TEST(CrossSubject, WhatIsTrueOfAKindIsTrueOfItsSingleExample) {
    // With subject 21 one of subject 3's kind, every clue of 3 fits 21, but
    // 21's own clues do not fit 3.
    CheckOptions options = fixture_options();
    options.single_examples = {{21, 3}};
    Content content;
    const std::string found = of_kind(check(content, options), FaultKind::cross_subject);
    for (int k = 1; k <= 8; ++k)
        EXPECT_NE(found.find(std::string(catalogue_file) + ":" +
                             std::to_string(content.line_of(3, k)) +
                             ": the clue fits Halley's Comet"),
                  std::string::npos)
            << k << ":\n"
            << found;
    EXPECT_EQ(found.find("fits Comets"), std::string::npos) << found;
}

TEST(CrossSubject, TheAllowListTurnsListedCluesIntoNoFault) {
    struct Case {
        const char* what;
        std::string list;
        std::string fault; // "" for no cross-subject fault
    };
    const std::string jupiter = "This gas giant is mostly hydrogen and helium";
    const Case cases[] = {
        {"allowed with a reason", jupiter + " | only this one has the Great Red Spot\n", ""},
        {"case, blanks and \";\" do not matter",
         "# comment\n\n  THIS gas giant is   mostly hydrogen and helium | a reason\n", ""},
        {"no reason", jupiter + " | \n", "allowed_clues.txt:1: the entry gives no reason"},
        {"no bar", jupiter + "\n", "allowed_clues.txt:1: the entry has no \"|\""},
        {"listed twice", jupiter + " | a\n" + jupiter + " | b\n",
         "allowed_clues.txt:2: the clue is listed twice"},
        {"a clue the catalogue lacks", jupiter + " | a\nGone clue | b\n",
         "allowed_clues.txt:2: the allow-list names a clue the catalogue does not hold"},
    };
    for (const auto& c : cases) {
        Content content;
        rewrite_clue(content, 13, 2, jupiter);
        add_sentence(content, 14, "Saturn is also a gas giant of hydrogen and helium");
        TempFolder folder;
        content.write(folder);
        folder.write("allowed_clues.txt", c.list);
        const ContentReport report = check_content_report(
            folder.path(""), fixture_options(folder.path("allowed_clues.txt")));
        const std::string found = of_kind(report.faults, FaultKind::cross_subject);
        if (c.fault.empty()) {
            EXPECT_EQ(found, "") << c.what;
            ASSERT_EQ(report.ambiguous.size(), 1u) << c.what;
            EXPECT_FALSE(report.ambiguous[0].allowed_because.empty()) << c.what;
        } else {
            EXPECT_NE(found.find(c.fault), std::string::npos) << c.what << ":\n" << found;
        }
    }
    TempFolder folder;
    Content().write(folder);
    const auto faults =
        check_content(folder.path(""), fixture_options(folder.path("allowed_clues.txt")));
    EXPECT_EQ(of_kind(faults, FaultKind::cross_subject),
              "allowed_clues.txt:0: the allow-list is missing\n");
}

TEST(ShowSubject, PrintsTheReadingLevelAndTheClueThatFitsAnotherSubject) {
    TempFolder folder;
    Content content;
    rewrite_clue(content, 13, 2, "This gas giant is mostly hydrogen and helium");
    add_sentence(content, 14, "Saturn is also a gas giant of hydrogen and helium");
    content.write(folder);
    std::ostringstream out;
    ASSERT_TRUE(show_subject(folder.path(""), 13, out, fixture_options()));
    const std::string shown = out.str();
    EXPECT_NE(shown.find("\nReading: grade "), std::string::npos) << shown;
    EXPECT_NE(shown.find("longest sentence 14 words ([1.1])"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Fits Saturn too (line " + std::to_string(content.line_of(13, 2))),
              std::string::npos)
        << shown;
}

} // namespace
} // namespace cosmo::content_check
