// The picture descriptions a screen reader speaks: read back as written, and
// checked for every subject without ever naming one.
#include "picture_descriptions_check.h"

#include "content/picture_descriptions.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace cosmo::content_check {
namespace {

using cosmo::testing::TempFolder;

// std::map orders the records by number, so when every subject 1 to 38 is present, subject n lands
// on line n.
std::string records(const std::map<int, std::string>& descriptions) {
    std::string text;
    for (const auto& [n, d] : descriptions)
        text += std::to_string(n) + ",\"" + d + "\"\r\n";
    return text;
}

// The same neutral description for all 38 subjects, naming none of them.
std::map<int, std::string> good_descriptions() {
    std::map<int, std::string> out;
    for (int n = 1; n <= 38; ++n)
        out[n] = "A bright spot in the sky.";
    return out;
}

// Each check writes to its own fresh temporary folder and uses the default English language.
std::vector<Fault> check(const std::string& text) {
    TempFolder folder;
    folder.write(picture_descriptions_file, text);
    return check_picture_descriptions(folder.path(""));
}

// Joins the described faults so a failing expectation prints them all.
std::string all(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults)
        out += describe(f) + "\n";
    return out;
}

TEST(PictureDescriptions, ReadsRecordsAndMarksBadLines) {
    const PictureDescriptions read =
        read_picture_descriptions("14,\"A pale gold planet with wide flat rings.\"\r\n"
                                  "\r\n"
                                  "3,\"A ball of ice, with a tail.\"\n"
                                  "no number,\"text\"\r\n"
                                  "61,\"beyond the tables\"\r\n"
                                  "7,\"\"\r\n"
                                  "2,unquoted\r\n"
                                  "3,\"Said again, later.\"");
    EXPECT_EQ(read.of(14), "A pale gold planet with wide flat rings.");
    EXPECT_EQ(read.line[14], 1);
    EXPECT_EQ(read.of(3), "Said again, later.") << "a later record replaces an earlier one";
    EXPECT_EQ(read.line[3], 8);
    EXPECT_EQ(read.of(7), "");
    EXPECT_EQ(read.of(99), "") << "no subject reads as no description";
    // These are the lines with no number, a number past 60, an empty quoted text and an unquoted
    // text; the blank line is not among them.
    EXPECT_EQ(read.bad_lines, (std::vector<int> {4, 5, 6, 7}));
}

// Reading leaves a missing file as no records and no bad lines; reporting it falls to
// check_picture_descriptions.
TEST(PictureDescriptions, AMissingFileGivesNoDescriptions) {
    const PictureDescriptions read = load_picture_descriptions("/nonexistent/descriptions.txt");
    EXPECT_EQ(read.of(1), "");
    EXPECT_TRUE(read.bad_lines.empty());
}

TEST(PictureDescriptionsCheck, NamesAreFoundAsWholeWordsInAnyCase) {
    EXPECT_TRUE(names("Two Comets pass", "comet"));
    EXPECT_TRUE(names("a comet.", "comet"));
    EXPECT_TRUE(names("three eclipses", "eclipse"));
    EXPECT_TRUE(names("the MILKY WAY above", "milky way"));
    EXPECT_FALSE(names("a comet-like tail", "come")) << "only whole words";
    EXPECT_FALSE(names("meteorites fall", "meteor"));
    EXPECT_FALSE(names("a suntan", "sun"));
    EXPECT_EQ(names_to_avoid("The Moon"), (std::vector<std::string> {"moon"}));
    EXPECT_EQ(names_to_avoid("Comets"), (std::vector<std::string> {"comets", "comet"}));
    EXPECT_EQ(names_to_avoid("Uranus"), (std::vector<std::string> {"uranus"}));
    EXPECT_EQ(names_to_avoid("Halley's Comet"), (std::vector<std::string> {"halley's comet"}));
}

TEST(PictureDescriptionsCheck, PassesADescriptionForEverySubject) {
    const auto faults = check(records(good_descriptions()));
    EXPECT_TRUE(faults.empty()) << all(faults);
}

// Each case changes one subject of an otherwise clean set and expects exactly one fault. The
// fault's line equals the subject number because records are written in order, or 0 for a subject
// left out.
TEST(PictureDescriptionsCheck, ReportsEachFaultWithItsLine) {
    struct Case {
        const char* what;
        int subject;
        std::string description; // "" leaves the subject out
        int line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"own name", 14, "A pale gold planet like Saturn.", 14, "names its own subject"},
        {"own name without The", 24, "Our sun, shining.", 24, "names its own subject"},
        {"another subject", 12, "A red world seen from the Moon.", 12, "names The Moon"},
        {"singular of a plural name", 1, "An apple and a comet.", 1, "names Comets"},
        {"missing", 9, "", 0, "Solar Eclipse (subject 9) has no picture description"},
    };
    for (const Case& c : cases) {
        auto descriptions = good_descriptions();
        if (c.description.empty())
            descriptions.erase(c.subject);
        else
            descriptions[c.subject] = c.description;
        const auto faults = check(records(descriptions));
        ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << all(faults);
        EXPECT_EQ(faults[0].file, picture_descriptions_file) << c.what;
        EXPECT_EQ(faults[0].line, c.line) << c.what;
        EXPECT_NE(faults[0].message.find(c.message), std::string::npos)
            << c.what << ": " << faults[0].message;
    }
}

TEST(PictureDescriptionsCheck, ReportsAMissingFileBadLinesAndUnknownSubjects) {
    TempFolder empty;
    const auto missing = check_picture_descriptions(empty.path(""));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].message, "the picture descriptions are missing");

    const auto faults = check(records(good_descriptions()) + "garbage\r\n40,\"Extra.\"\r\n");
    ASSERT_EQ(faults.size(), 2u) << all(faults);
    EXPECT_EQ(faults[0].line, 39);
    EXPECT_EQ(faults[1].line, 40);
    EXPECT_NE(faults[1].message.find("no subject 40"), std::string::npos);
}

} // namespace
} // namespace cosmo::content_check
