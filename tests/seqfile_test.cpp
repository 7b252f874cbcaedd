#include "platform/seqfile.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace cosmo {
namespace {

using testing::TempFolder;

struct Field {
    std::string text;
    bool quoted;
    bool operator==(const Field&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Field& f) {
    return out << (f.quoted ? "quoted " : "bare ") << '[' << f.text << ']';
}

std::vector<Field> read_all_fields(std::string_view text) {
    std::vector<Field> fields;
    SeqReader reader(text);
    while (!reader.eof()) {
        SeqField f = reader.read_field();
        fields.push_back({std::string(f.text), f.quoted});
    }
    return fields;
}

struct FieldCase {
    const char* what;
    std::string_view text;
    std::vector<Field> fields;
};

TEST(SeqReader, ReadsFieldsByTheInputSyntax) {
    const FieldCase cases[] = {
        {"a player record",
         "\"Ann Lee\",\"12-13-1998\",3,0,105\r\n",
         {{"Ann Lee", true}, {"12-13-1998", true}, {"3", false}, {"0", false}, {"105", false}}},
        {"comma kept inside quotes", "\"Lee, Ann\",-1\r\n", {{"Lee, Ann", true}, {"-1", false}}},
        {"blanks around bare fields trimmed",
         "  abc  ,\tdef\t\r\n",
         {{"abc", false}, {"def", false}}},
        {"blanks inside quotes kept", "  \"  two  \"  ,x\r\n", {{"  two  ", true}, {"x", false}}},
        {"empty line is one empty field", "\r\n", {{"", false}}},
        {"trailing comma gives an empty field", "a,\r\n", {{"a", false}, {"", false}}},
        {"text after a closing quote skipped", "\"ab\"cd,e\r\n", {{"ab", true}, {"e", false}}},
        {"quote inside a bare field kept", "x\"y\"z\r\n", {{"x\"y\"z", false}}},
        {"unclosed quote ends at the line end",
         "\"open\r\nnext\r\n",
         {{"open", true}, {"next", false}}},
        {"LF alone ends a line", "a\nb\n", {{"a", false}, {"b", false}}},
        {"CR alone ends a line", "a\rb\r", {{"a", false}, {"b", false}}},
        {"last field without a line end", "a,b", {{"a", false}, {"b", false}}},
        {"empty quoted string", "\"\",1\r\n", {{"", true}, {"1", false}}},
        {"semicolon is no separator", "0312Hot; bright\r\n", {{"0312Hot; bright", false}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_all_fields(c.text), c.fields) << c.what;
}

TEST(SeqReader, EndIsReachedRightAfterTheLastLineEnd) {
    SeqReader reader("one\r\ntwo\r\n");
    EXPECT_EQ(reader.read_field().text, "one");
    EXPECT_FALSE(reader.eof());
    EXPECT_EQ(reader.read_field().text, "two");
    EXPECT_TRUE(reader.eof());

    // A spare empty line keeps the end one field further away.
    SeqReader spare("two\r\n\r\n");
    spare.read_field();
    EXPECT_FALSE(spare.eof());
    EXPECT_EQ(spare.read_field().text, "");
    EXPECT_TRUE(spare.eof());

    EXPECT_TRUE(SeqReader("").eof());
}

TEST(SeqReader, ReadsWholeLinesWithCommasAndQuotes) {
    SeqReader reader("first, with \"comma\"\r\nsecond\n\rthird\r\n\r\nlast");
    std::vector<std::string> lines;
    while (!reader.eof())
        lines.emplace_back(reader.read_line());
    EXPECT_EQ(lines, (std::vector<std::string> {"first, with \"comma\"", "second", "", "third", "",
                                                "last"}));
}

TEST(SplitFields, CountsEveryFieldOfALine) {
    struct Case {
        std::string_view line;
        int count;
    };
    const Case cases[] = {
        {"", 0}, {"   ", 0}, {"a", 1}, {"a,b,", 3}, {",", 2}, {"\"x,y\",z", 2}, {"\"\"", 1},
    };
    for (const auto& c : cases) {
        SeqField fields[4];
        EXPECT_EQ(split_fields(c.line, fields, 4), c.count) << c.line;
    }
    // Fields beyond the room given are counted but not stored.
    SeqField two[2];
    EXPECT_EQ(split_fields("a,b,c,d,e", two, 2), 5);
    EXPECT_EQ(two[1].text, "b");
}

TEST(ParseNumber, ReadsBareNumbersOnly) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"3", 3.0},     {"-1", -1.0},     {"+7", 7.0},
        {"0", 0.0},     {"3.5", 3.5},     {".5", 0.5},
        {"5.", 5.0},    {"-2.25", -2.25}, {"1E3", 1000.0},
        {"1e-2", 0.01}, {"2D2", 200.0},   {"12345678901234567890", 1.2345678901234567e19},
        {"", {}},       {"-", {}},        {".", {}},
        {"abc", {}},    {"3 4", {}},      {"1e", {}},
        {"0x10", {}},   {"1.2.3", {}},    {"--1", {}},
        {"1e+", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_number(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(*parse_number("1e999")));
    EXPECT_EQ(parse_number("1e-999"), 0.0);
}

TEST(FormatRecord, WritesTheWriteSyntax) {
    struct Case {
        std::string written;
        std::string expected;
    };
    const Case cases[] = {
        {format_record({"Ann Lee", "12-13-1998", 3, 0, 105}),
         "\"Ann Lee\",\"12-13-1998\",3,0,105\r\n"},
        {format_record({"Lee, Ann", -1}), "\"Lee, Ann\",-1\r\n"},
        {format_record({""}), "\"\"\r\n"},
        {format_record({2.5, -0.25, 3.0, -0.0, 1e20}), "2.5,-0.25,3,0,1e+20\r\n"},
        {format_record({-32768, 32767}), "-32768,32767\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

TEST(FormatRecord, ReadsBackWhatItWrote) {
    const std::string name = " Lee, Ann  ";
    std::string line = format_record({name, -1, 0.1});
    SeqReader reader(line);
    EXPECT_EQ(reader.read_field().text, name);
    EXPECT_EQ(parse_number(reader.read_field().text), -1.0);
    EXPECT_EQ(parse_number(reader.read_field().text), 0.1);
    EXPECT_TRUE(reader.eof());
}

TEST(SeqFiles, ReadLengthAndPartsOfAFile) {
    TempFolder folder;
    const std::string path = folder.write("essay.txt", "ab\r\ncd");
    EXPECT_EQ(read_whole_file(path), "ab\r\ncd");
    EXPECT_EQ(file_length(path), 6u);
    EXPECT_EQ(read_chars(path, 3), "ab\r");
    EXPECT_EQ(read_chars(path, 100), "ab\r\ncd");

    const std::string missing = folder.path("missing.txt");
    EXPECT_EQ(read_whole_file(missing), std::nullopt);
    EXPECT_EQ(file_length(missing), std::nullopt);
    EXPECT_EQ(read_chars(missing, 3), std::nullopt);
    // A folder is not a file to read.
    EXPECT_EQ(read_whole_file(folder.path("")), std::nullopt);
}

TEST(SeqFiles, HoldsAWholeFileForReadingInPlace) {
    TempFolder folder;
    std::optional<FileText> held = hold_whole_file(folder.write("big.txt", "1\r\n2\r\n"));
    ASSERT_TRUE(held);
    FileText moved = std::move(*held);
    EXPECT_EQ(moved.text(), "1\r\n2\r\n");
    EXPECT_EQ(held->text(), "");

    std::optional<FileText> empty = hold_whole_file(folder.write("empty.txt", ""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text(), "");
    EXPECT_FALSE(hold_whole_file(folder.path("missing.txt")));
    EXPECT_FALSE(hold_whole_file(folder.path("")));
}

TEST(SeqFiles, AHeldFileOutlivesTheFileBeingShortened) {
    // Another program (a sync tool, a second copy of the game) may shorten
    // the file once it has been read; what was read stays readable.
    TempFolder folder;
    const std::string text(200000, 'x');
    const std::string path = folder.write("cosmolark.txt", text);
    std::optional<FileText> held = hold_whole_file(path);
    ASSERT_TRUE(held);
    std::filesystem::resize_file(path, 0);
    EXPECT_EQ(held->text(), text);
}

TEST(SeqFiles, ReadsALargeFileInPiecesOfWholeLines) {
    // Some megabytes of lines with every kind of line end, one line longer
    // than a piece, and no line end at the very end.
    std::string text;
    const char* const ends[] = {"\r\n", "\r", "\n"};
    for (int i = 0; text.size() < 3'000'000; ++i) {
        text += std::string(static_cast<std::size_t>(i % 97), 'a' + static_cast<char>(i % 26));
        text += i == 5000 ? std::string(1'500'000, 'L') : std::string();
        text += ends[i % 3];
    }
    text += "last";
    TempFolder folder;
    const std::string path = folder.write("big.txt", text);
    std::vector<std::string> pieces;
    std::vector<bool> firsts;
    ASSERT_TRUE(read_line_pieces(path, [&](std::string_view piece, bool first) {
        pieces.emplace_back(piece);
        firsts.push_back(first);
    }));
    ASSERT_GT(pieces.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(firsts[i], i == 0);
        joined += pieces[i];
        if (i + 1 == pieces.size()) break;
        // Each piece ends with a whole line end: never half of a CR LF.
        EXPECT_TRUE(pieces[i].ends_with('\n') || pieces[i].ends_with('\r')) << i;
        EXPECT_FALSE(pieces[i].ends_with('\r') && pieces[i + 1].starts_with('\n')) << i;
    }
    EXPECT_EQ(joined, text);
    EXPECT_FALSE(read_line_pieces(folder.path("missing.txt"), [](std::string_view, bool) {}));
    EXPECT_FALSE(read_line_pieces(folder.path(""), [](std::string_view, bool) {}));
}

TEST(SeqFiles, TouchCreatesAnEmptyFileAndKeepsAnExistingOne) {
    TempFolder folder;
    EXPECT_TRUE(touch_file(folder.path("new.txt")));
    EXPECT_EQ(file_length(folder.path("new.txt")), 0u);
    folder.write("old.txt", "kept");
    EXPECT_TRUE(touch_file(folder.path("old.txt")));
    EXPECT_EQ(folder.read("old.txt"), "kept");
    EXPECT_FALSE(touch_file(folder.path("no-such-folder/x.txt")));
}

TEST(SeqFiles, AppendStartsALineOfItsOwn) {
    TempFolder folder;
    const std::string path = folder.path("log.txt");
    ASSERT_TRUE(append_line(path, "1\r\n"));
    ASSERT_TRUE(append_line(path, "2\r\n"));
    EXPECT_EQ(folder.read("log.txt"), "1\r\n2\r\n");

    // A last line left without its line end is closed before the new one.
    folder.write("cut.txt", "1\r\n\"half");
    ASSERT_TRUE(append_line(folder.path("cut.txt"), "2\r\n"));
    EXPECT_EQ(folder.read("cut.txt"), "1\r\n\"half\r\n2\r\n");

    EXPECT_FALSE(append_line(folder.path("no-such-folder/x.txt"), "1\r\n"));
}

} // namespace
} // namespace cosmo
