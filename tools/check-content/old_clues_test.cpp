// The checks against clues a reader found faulty: the old clues of the
// fixture list are caught in today's content, and the give-away and
// cross-subject rules behind them hold on small cases.
#include "content/essay.h"
#include "content_check.h"
#include "give_away.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace cosmo::content_check {
namespace {

using cosmo::testing::TempFolder;

// Reads the whole file in binary mode, so its bytes, including the CRLF line ends, come back
// unchanged.
std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes off leading spaces and trailing spaces or carriage returns, so a CRLF fixture line loses
// its '\r'; tabs are left in place. For example, "  Mars \r" gives "Mars".
std::string trim(std::string s) {
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// Each field is trimmed. std::getline yields no empty field after a final bar, so "a|b|" gives
// {"a", "b"}.
std::vector<std::string> split(const std::string& line, char bar) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, bar);)
        fields.push_back(trim(field));
    return fields;
}

// One row of the fixture list: the subject's name, the catalogue line to put back, the expected
// finding and an optional old paragraph.
struct OldClue {
    std::string subject;
    std::string line; // the catalogue line, AABB and text
    // Either "names" or "fits " followed by comma-separated rival names, as the test below reads
    // it.
    std::string finding;
    std::string paragraph; // the essay paragraph as it was, or empty
};

// Blank lines and lines starting with '#' are skipped. Every other line is cut at '|' and padded
// or cut to four fields, so a row without a paragraph gets an empty one.
std::vector<OldClue> old_clues() {
    std::vector<OldClue> clues;
    std::istringstream in(read_text(std::filesystem::path(COSMOLARK_CHECK_CONTENT_DIR) /
                                    "fixtures" / "old_clues.txt"));
    for (std::string line; std::getline(in, line);) {
        // Only the trimmed line is tested for emptiness; the '#' test looks at the raw first byte.
        if (trim(line).empty() || line.front() == '#') continue;
        std::vector<std::string> f = split(line, '|');
        f.resize(4);
        clues.push_back({f[0], f[1], f[2], f[3]});
    }
    return clues;
}

// Gives the subject's 1-based place in subject_order, or 0 for a name not in it; the third name
// there gives 3.
int subject_number(const std::string& name) {
    for (std::size_t i = 0; i < subject_order.size(); ++i)
        if (name == subject_order[i]) return static_cast<int>(i + 1);
    return 0;
}

// Today's content with one old clue put back just after its subject's header,
// and its old paragraph in place of the one its numbers point to. Gives the
// catalogue line the clue is on.
int put_back(const TempFolder& folder, const OldClue& old) {
    // Each call starts from a fresh copy of today's content, so one old clue never sees another.
    folder.copy_content_texts(COSMOLARK_CONTENT_DIR);
    const int n = subject_number(old.subject);
    std::string catalogue = read_text(folder.path(catalogue_file));
    // The header is searched for as the upper-cased name followed by "$\r\n". Both sides are
    // upper-cased in ASCII only, so "Comets" looks for "COMETS$\r\n" in any case.
    std::string header = old.subject + "$\r\n";
    for (char& c : header)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::size_t at = 0;
    for (std::size_t i = 0; i + header.size() <= catalogue.size(); ++i) {
        std::string piece = catalogue.substr(i, header.size());
        for (char& c : piece)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The match must begin a line, so a header that merely ends another line is not taken.
        if (piece == header && (i == 0 || catalogue[i - 1] == '\n')) {
            at = i + header.size();
            break;
        }
    }
    // A found header always ends past offset 0, so 0 here means not found; the test then fails on
    // its line > 0 assertion.
    if (at == 0) return 0;
    // The old clue becomes the first line after the header.
    catalogue.insert(at, old.line + "\r\n");
    folder.write(catalogue_file, catalogue);

    if (!old.paragraph.empty()) {
        const std::string file = essay_file_name(n);
        std::string essay = read_text(folder.path(file));
        const Essay cut = cut_essay(essay);
        // The first two characters of the clue line are read as the paragraph index into the cut
        // essay; std::stoi and at() throw on a non-number or an index past the end.
        const auto p = static_cast<std::size_t>(std::stoi(old.line.substr(0, 2)));
        const std::string& today = cut.paragraphs.at(p);
        // Only the first occurrence of today's paragraph text in the file is replaced.
        essay.replace(essay.find(today), today.size(), old.paragraph);
        folder.write(file, essay);
    }
    return static_cast<int>(std::count(catalogue.begin(), catalogue.begin() + at, '\n')) + 1;
}

CheckOptions delivered_options() {
    CheckOptions options;
    options.allowed_clues =
        std::filesystem::path(COSMOLARK_CHECK_CONTENT_DIR) / "allowed_clues.txt";
    options.stand_ins = std::filesystem::path(COSMOLARK_CHECK_CONTENT_DIR) / "stand_ins.txt";
    return options;
}

// Today's content must be clean first; otherwise a fault on a clue line could come from the
// content and not from the old clue. Only faults on the catalogue file at the inserted line are
// gathered.
TEST(OldClues, TodaysContentPassesAndEveryOldClueIsCaught) {
    EXPECT_TRUE(check_content(COSMOLARK_CONTENT_DIR, delivered_options()).empty());
    const std::vector<OldClue> clues = old_clues();
    ASSERT_FALSE(clues.empty());
    for (const OldClue& old : clues) {
        TempFolder folder;
        const int line = put_back(folder, old);
        ASSERT_GT(line, 0) << old.subject;
        const std::vector<Fault> faults = check_content(folder.path(""), delivered_options());
        std::string on_line;
        for (const Fault& f : faults)
            if (f.file == catalogue_file && f.line == line) on_line += f.message + "\n";
        // A "names" finding must produce the give-away message; any other finding lists rivals,
        // and a fit to any one of them is enough.
        if (old.finding == "names") {
            EXPECT_NE(on_line.find("the clue names its subject with"), std::string::npos)
                << old.line << "\n"
                << on_line;
            continue;
        }
        ASSERT_TRUE(old.finding.starts_with("fits ")) << old.finding;
        bool found = false;
        // substr(5) drops the "fits " prefix before the rival names are split at commas.
        for (const std::string& rival : split(old.finding.substr(5), ','))
            found = found || on_line.find("the clue fits " + rival) != std::string::npos;
        EXPECT_TRUE(found) << old.line << ": wanted " << old.finding << ", found:\n" << on_line;
    }
}

TEST(GiveAway, NamesWordsAndStandInsOfTheSubjectOnly) {
    std::vector<StandInError> errors;
    const std::vector<StandIn> table =
        read_stand_ins("# phrases\n\nThe Milky Way | our home galaxy\nLunar Eclipse | eclipse\n"
                       "Orion Nebula | hunter\n",
                       {"The Milky Way", "Lunar Eclipse", "Solar Eclipse", "Orion Nebula"}, errors);
    EXPECT_TRUE(errors.empty());
    struct Case {
        const char* text;
        const char* subject;
        std::string found;
    };
    const Case cases[] = {
        {"Our home galaxy is about 100,000 light-years across.", "The Milky Way",
         "the stand-in \"our home galaxy\""},
        {"The Sun circles our home  galaxy.", "The Milky Way", "the stand-in \"our home galaxy\""},
        {"It is our galaxy's home.", "The Milky Way", ""},
        {"Unlike eclipses of the Sun this is safe to watch.", "Lunar Eclipse",
         "the stand-in \"eclipse\""},
        {"This leaves a ring of light around the Moon during an eclipse.", "Solar Eclipse", ""},
        {"A lunar event.", "Lunar Eclipse", "the word \"lunar\""},
        {"Our home galaxy holds it.", "Andromeda Galaxy", ""},
        {"The Red Planet has two moons.", "Mars", ""}, // no stand-in listed for Mars here
        {"Mars has two moons.", "Mars", "the word \"mars\""},
        // A hyphen splits words: "blue-white" holds "blue", "hunter's" holds "hunter".
        {"These hot blue-white stars are rare.", "Blue Giant", "the word \"blue\""},
        {"It is a white-hot ember of a star.", "White Dwarf", "the word \"white\""},
        {"It glows red and greenish-blue.", "Orion Nebula", ""},
        {"It hangs in the hunter's sword.", "Orion Nebula", "the stand-in \"hunter\""},
        {"Its orange-red surface is cool.", "Red Dwarf", ""}, // "red" names two subjects
    };
    for (const Case& c : cases) {
        EXPECT_EQ(give_away(c.text, c.subject, table), c.found) << c.text;
    }
}

// Each malformed table must raise at least one error, and only the last error's message is
// compared.
TEST(GiveAway, TheTableRejectsWhatIsNoEntry) {
    struct Case {
        const char* text;
        std::string error;
    };
    const Case cases[] = {
        {"The Sun our daytime star\n", "the entry has no \"|\" between the subject and its phrase"},
        {"The Sun | \n", "the entry gives no phrase"},
        {" | our star\n", "the entry names no subject"},
        {"The Son | our star\n", "no subject is called \"The Son\""},
        {"The Sun | our star\nThe Sun | Our  stars\n", "the phrase is listed twice for The Sun"},
    };
    for (const Case& c : cases) {
        std::vector<StandInError> errors;
        read_stand_ins(c.text, {"The Sun"}, errors);
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors.back().message, c.error) << c.text;
    }
}

// The two clues differ only in "comets" and "bodies". The first must be listed with a rival score
// under 0.8 of its own, and the second must not be listed at all.
TEST(CrossSubject, AWordOfTheRivalsNameNeedsLessOfItsText) {
    // The clue shares "long-period comets" and little else with the rival: a
    // word-spotting player answers the rival, so it is listed although it
    // fits its own subject fully. Without the name word, the same share is
    // not enough.
    auto subjects = [](const std::string& clue) {
        // Only s[1] carries a clue. The other three subjects give it rival texts to be compared
        // against.
        std::vector<SubjectText> s(4);
        s[0] = {"Comets", {"Astronomers have studied long-period comets for ages."}, {}, {}};
        s[1] = {"Oort Cloud", {clue + "."}, {clue}, {7}};
        s[2] = {"Gravity", {"A pull between all things."}, {}, {}};
        s[3] = {"Telescopes", {"Tools that gather light."}, {}, {}};
        return s;
    };
    const auto with_name = ambiguous_clues(
        subjects("An astronomer studied long-period comets and found their frozen faraway home"));
    ASSERT_EQ(with_name.size(), 1u);
    EXPECT_EQ(with_name[0].rival, 1);
    EXPECT_LT(with_name[0].rival_score, 0.8 * with_name[0].own_score)
        << "listed for the name word, not for its share alone: " << with_name[0].rival_score
        << " against " << with_name[0].own_score;
    const auto without_name = ambiguous_clues(
        subjects("An astronomer studied long-period bodies and found their frozen faraway home"));
    EXPECT_TRUE(without_name.empty());
}

} // namespace
} // namespace cosmo::content_check
