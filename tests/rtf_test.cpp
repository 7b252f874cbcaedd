#include "platform/rtf.h"
#include "platform/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cosmo {
namespace {

using Align = ParagraphAlignment;

struct Span {
    std::string text;
    CharFormat format {};
};

struct Fragment {
    const char* name;
    std::string rtf;
    std::vector<Span> expected;
    std::vector<std::string> fonts {};
};

constexpr CharFormat bold {.bold = true};
constexpr CharFormat centred {.alignment = Align::center};

// Every text the reader gives must keep the model's rules, whatever the input.
void expect_well_formed(const RichText& r) {
    ASSERT_EQ(r.formats.size(), r.text.size());
    for (const CharFormat& f : r.formats)
        EXPECT_LT(f.font, static_cast<int>(r.fonts.size()));
    for (std::size_t i = 0; i < r.text.size(); ++i) {
        bool cr_alone = r.text[i] == '\r' && (i + 1 == r.text.size() || r.text[i + 1] != '\n');
        bool lf_alone = r.text[i] == '\n' && (i == 0 || r.text[i - 1] != '\r');
        EXPECT_FALSE(cr_alone || lf_alone) << "line break at " << i << " is not CR LF";
    }
}

void expect_reads_as(const Fragment& f) {
    SCOPED_TRACE(f.name);
    RichText want;
    for (const Span& s : f.expected) {
        want.text += s.text;
        want.formats.insert(want.formats.end(), s.text.size(), s.format);
    }
    RichText got = read_rtf(f.rtf);
    expect_well_formed(got);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.runs().size(), want.runs().size());
    for (std::size_t i = 0; i < std::min(got.formats.size(), want.formats.size()); ++i)
        EXPECT_EQ(got.formats[i], want.formats[i]) << "at " << i << " in '" << got.text << "'";
    EXPECT_EQ(got.fonts, f.fonts);
}

TEST(ReadRtf, FragmentsGiveTheirTextAndFormats) {
    const Fragment fragments[] = {
        {"plain text", R"({\rtf1\ansi\ansicpg1252\deflang1033 Hello, sky!})", {{"Hello, sky!"}}},
        {"paragraphs end in CR LF", R"({\rtf1 one\par two\par})", {{"one\r\ntwo\r\n"}}},
        {"one blank after a word is its delimiter", R"({\rtf1 a\b  b})", {{"a"}, {" b", bold}}},
        {"bold on and off", R"({\rtf1 a\b b\b0 c})", {{"a"}, {"b", bold}, {"c"}}},
        {"a group restores the format",
         R"({\rtf1 a{\b\i b}c})",
         {{"a"}, {"b", {.bold = true, .italic = true}}, {"c"}}},
        {"underline until ulnone",
         R"({\rtf1\ul u\ulnone n\ul0 x})",
         {{"u", {.underline = true}}, {"nx"}}},
        {"font size in half points",
         R"({\rtf1\fs32 big\fs small})",
         {{"big", {.half_points = 32}}, {"small", {.half_points = 24}}}},
        {"plain resets the characters but not the paragraph",
         R"({\rtf1\qc\b\i\ul\fs40 x\plain y})",
         {{"x", {true, true, true, Align::center, 40}}, {"y", centred}}},
        {"colour table",
         R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
         R"(\cf1 r\cf2 b\cf0 a\cf9 x})",
         {{"r", {.color = rgb(255, 0, 0)}}, {"b", {.color = rgb(0, 0, 255)}}, {"ax"}}},
        {"font table with the default font",
         R"({\rtf1\deff1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss\fcharset0 Arial;})"
         R"({\f2{\*\panose 02070309020205020404}Courier New;}}a\f0 b\f2 c\f7 d})",
         {{"a", {.font = 1}}, {"b", {.font = 0}}, {"c", {.font = 2}}, {"d"}},
         {"Times New Roman", "Arial", "Courier New"}},
        {"font table without inner groups",
         R"({\rtf1{\fonttbl\f3 Arial;\f4 Tahoma;}\f4 t})",
         {{"t", {.font = 1}}},
         {"Arial", "Tahoma"}},
        {"centred paragraph then a reset one",
         R"({\rtf1\qc Title\par\pard body\par})",
         {{"Title\r\n", centred}, {"body\r\n"}}},
        {"alignment at a paragraph's end holds for all of it",
         R"({\rtf1 a \qr b\par c})",
         {{"a b\r\n", {.alignment = Align::right}}, {"c", {.alignment = Align::right}}}},
        {"last paragraph without par keeps its alignment",
         R"({\rtf1\ql x\par\qc end})",
         {{"x\r\n"}, {"end", centred}}},
        {"line break and tab", R"({\rtf1 a\line b\tab c})", {{"a\r\nb\tc"}}},
        {"hex escapes are Latin-1 bytes", R"({\rtf1 caf\'e9 \'C9t\'e9})", {{"caf\xE9 \xC9t\xE9"}}},
        {"escaped backslash and braces", R"({\rtf1 a\\b\{c\}})", {{"a\\b{c}"}}},
        {"special symbols",
         R"({\rtf1 a\~b\-c\_d})",
         {{"a\xA0"
           "bc-d"}}},
        {"bullets, dashes and quotes",
         R"({\rtf1\bullet  x\endash\emdash\lquote\rdblquote})",
         {{"\x95 x--'\""}}},
        {"unicode with its one-byte fallback skipped", R"({\rtf1\u233?x})", {{"\xE9x"}}},
        {"unicode beyond Latin-1", R"({\rtf1\uc2\u8212--y\uc1\u8220\'93q\u-10179?})", {{"-y\"q?"}}},
        {"uc0 skips nothing", R"({\rtf1\uc0\u233 x})", {{"\xE9x"}}},
        {"a fallback ends with its group",
         R"({\rtf1{\uc3\u233 a}b})",
         {{"\xE9"
           "b"}}},
        {"ignored destinations",
         R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\*\generator W;})"
         R"({\*\unknown zz}{\pict\pngblip 89504e47}{\header H}{\footer F}shown})",
         {{"shown"}}},
        {"a field shows its result",
         R"({\rtf1{\field{\*\fldinst HYPERLINK x}{\fldrslt link}}})",
         {{"link"}}},
        {"hidden text", R"({\rtf1 a\v hidden\par\v0 b})", {{"ab"}}},
        {"binary data is skipped", R"({\rtf1 a\bin3 {}\b})", {{"ab"}}},
        {"line breaks of the file are not text", "{\\rtf1 a\r\nb\n\\par\r\nc}", {{"ab\r\nc"}}},
        {"backslash before a line break is a paragraph", "{\\rtf1 a\\\r\nb}", {{"a\r\nb"}}},
        {"control bytes never break the paragraph rule", R"({\rtf1 a\'0d\'0ab\'09c})", {{"ab\tc"}}},
    };
    for (const Fragment& f : fragments)
        expect_reads_as(f);
}

// Damaged or hostile input: what can be read is read, nothing else happens.
TEST(ReadRtf, DamagedInputGivesTheReadableText) {
    const Fragment fragments[] = {
        {"empty", "", {}},
        {"no group at all", "just text", {{"just text"}}},
        {"groups never closed", R"({\rtf1{\b bold)", {{"bold", bold}}},
        {"extra closing braces", R"(}}a}b{)", {{"ab"}}},
        {"lone backslash at the end", "abc\\", {{"abc"}}},
        {"escape cut short at the end", R"(a\')", {{"a"}}},
        {"escape with one hex digit at the end", R"(a\'4)", {{"a"}}},
        {"escape without hex digits", R"(a\'zz)", {{"azz"}}},
        {"escape with one hex digit", R"(a\'4z)", {{"az"}}},
        {"word cut short", R"(a\fs)", {{"a"}}},
        {"unknown words and symbols", R"({\rtf1\foo\bar123 baz\qux-5 q\| \:x})", {{"bazq x"}}},
        {"huge font size", R"(\fs99999999999999999999999 x)", {{"x", {.half_points = 3276}}}},
        {"negative font size", R"(\fs-20 x)", {{"x"}}},
        {"huge unicode", R"(\u99999999999999?y)", {{"?y"}}},
        {"huge colour index", R"({\colortbl;\red1\green2\blue3;}\cf4294967296 z)", {{"z"}}},
        {"huge colour components",
         R"({\colortbl;\red999\green-5\blue300;}\cf1 z)",
         {{"z", {.color = rgb(255, 0, 255)}}}},
        {"huge font number", R"({\fonttbl{\f0 Arial;}}\f99999999999 w)", {{"w"}}, {"Arial"}},
        {"negative font number",
         R"({\fonttbl{\f0 Arial;}{\f-2 Tahoma;}}\f-3 w)",
         {{"w"}},
         {"Arial"}},
        {"binary count past the end", R"(a\bin999999999999 bc)", {{"a"}}},
        {"negative binary count", R"(a\bin-5 bc)", {{"abc"}}},
        {"huge unicode skip count",
         R"({\uc999999\u233 abc}d)",
         {{"\xE9"
           "d"}}},
        {"font table never closed", R"({\rtf1{\fonttbl{\f0 Ari)", {}},
        {"nameless font entries", R"({\fonttbl{\f0;}{\f1  ;}{Arial;}}x)", {{"x"}}},
    };
    for (const Fragment& f : fragments)
        expect_reads_as(f);
}

TEST(ReadRtf, DeepNestingIsReadWithoutRecursion) {
    const std::size_t depth = 200000;
    std::string rtf = std::string(depth, '{') + "\\b x" + std::string(depth, '}') + "y";
    RichText r = read_rtf(rtf);
    expect_well_formed(r);
    EXPECT_EQ(r.text, "xy");
    EXPECT_TRUE(r.formats[0].bold);
}

// A small document with most constructs the reader knows. It leaves out those
// whose cut changes the text: shortened numbers (unicode, binary data) and
// \pard, which cut short is \par.
constexpr std::string_view every_construct =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
    R"({\colortbl ;\red0\green0\blue128;}{\*\generator Notepad;}{\info{\title x}})"
    R"(\qc\b\fs36\cf1 The Title\b0\par)"
    R"(\ql\f1\fs24 Caf\'e9 \{braces\} and a back\\slash.\line Next\tab line\~here.\par)"
    R"({\pntext\bullet\tab}\i item\i0  and \ul under\ulnone{\v hidden}\par)"
    R"(\qr\endash right\emdash\par})";

TEST(ReadRtf, EveryCutOfADocumentReadsAsAPrefixOfItsText) {
    const std::string whole = read_rtf(every_construct).text;
    ASSERT_EQ(whole, "The Title\r\nCaf\xE9 {braces} and a back\\slash.\r\nNext\tline\xA0here.\r\n"
                     "\x95\titem and under\r\n-right-\r\n");
    for (std::size_t n = 0; n <= every_construct.size(); ++n) {
        RichText r = read_rtf(every_construct.substr(0, n));
        expect_well_formed(r);
        ASSERT_EQ(r.text, whole.substr(0, r.text.size())) << "cut at " << n;
    }
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The most common font size of a text: its body size.
int body_size(const RichText& r) {
    std::map<int, int> count;
    for (const CharFormat& f : r.formats)
        ++count[f.half_points];
    return std::max_element(count.begin(), count.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

const char* const help_documents[] = {"Deccription of Cosmolark.rtf", "scoring for Cosmolark.rtf",
                                      "cosmolark features.rtf", "The Cosmolark IQ Test.rtf"};

// The English documents, then every language folder beside them that holds help documents.
std::vector<std::string> help_folders() {
    namespace fs = std::filesystem;
    std::vector<std::string> folders {""};
    for (const fs::directory_entry& e : fs::directory_iterator(COSMOLARK_SOURCE_DATA_DIR)) {
        if (!e.is_directory()) continue;
        for (const char* name : help_documents)
            if (fs::exists(e.path() / name)) {
                folders.push_back(e.path().filename().string());
                break;
            }
    }
    std::sort(folders.begin() + 1, folders.end());
    return folders;
}

std::string help_path(const std::string& folder, const char* name) {
    std::string dir = std::string(COSMOLARK_SOURCE_DATA_DIR) + "/";
    return folder.empty() ? dir + name : dir + folder + "/" + name;
}

// The Windows-1252 characters beyond ASCII a language's help may show besides
// the bullet. An escape outside them is a slip of a hex digit (\'e0 for \'e1).
const std::map<std::string, std::string> letters_beyond_ascii = {
    {"", ""},
    {"es", "\xE1\xE9\xED\xF3\xFA\xFC\xF1\xC1\xC9\xCD\xD3\xDA\xDC\xD1\xA1\xBF\xAB\xBB"},
};

// The names of the control words a document uses.
std::set<std::string> control_words(const std::string& rtf) {
    std::set<std::string> words;
    for (std::size_t i = 0; i + 1 < rtf.size(); ++i) {
        if (rtf[i] != '\\') continue;
        std::size_t end = i + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
            ++end;
        if (end > i + 1) words.insert(rtf.substr(i + 1, end - i - 1));
        i = end - 1; // an escaped backslash is not the start of a word
    }
    return words;
}

std::size_t paragraph_count(const RichText& r) {
    std::size_t count = 0;
    for (std::size_t at = r.text.find("\r\n"); at != std::string::npos;
         at = r.text.find("\r\n", at + 2))
        ++count;
    return count;
}

TEST(HelpDocuments, EveryLanguageReadsWithItsHeadings) {
    for (const std::string& folder : help_folders()) {
        for (const char* name : help_documents) {
            const std::string path = help_path(folder, name);
            SCOPED_TRACE(path);
            if (!folder.empty() && !std::filesystem::exists(path)) continue; // English stands in
            std::string rtf = read_file(path);
            ASSERT_FALSE(rtf.empty());
            EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) {
                return static_cast<unsigned char>(c) < 128;
            })) << "the documents are plain ASCII";

            RichText r = read_rtf(rtf);
            expect_well_formed(r);
            EXPECT_GT(r.text.size(), 500u);
            // Leftover syntax in the text means a mistyped control word or a misread.
            EXPECT_EQ(r.text.find_first_of("\\{}"), std::string::npos) << r.text;

            // The title: bold, centred and larger than the body; more bold headings follow.
            EXPECT_TRUE(r.formats[0].bold);
            EXPECT_EQ(r.formats[0].alignment, Align::center);
            EXPECT_GT(r.formats[0].half_points, body_size(r));
            EXPECT_GE(r.bold_spans().size(), 4u);
            EXPECT_FALSE(r.fonts.empty());

            auto letters = letters_beyond_ascii.find(folder);
            if (letters == letters_beyond_ascii.end()) continue;
            for (char c : r.text) {
                if (static_cast<unsigned char>(c) < 128 || c == '\x95') continue;
                EXPECT_NE(letters->second.find(c), std::string::npos)
                    << "unexpected character \\'" << std::hex << int(static_cast<unsigned char>(c));
            }
        }
    }
}

// A translated document keeps the English one's paragraphs and bold spans, and
// uses only control words the English one uses: the reader skips a word it does
// not know, so a mistyped word would vanish without a trace.
TEST(HelpDocuments, TranslationsKeepTheEnglishShape) {
    for (const std::string& folder : help_folders()) {
        if (folder.empty()) continue;
        for (const char* name : help_documents) {
            const std::string path = help_path(folder, name);
            if (!std::filesystem::exists(path)) continue;
            SCOPED_TRACE(path);
            const std::string english = read_file(help_path("", name));
            const std::string translated = read_file(path);
            RichText en = read_rtf(english);
            RichText tr = read_rtf(translated);
            EXPECT_EQ(paragraph_count(tr), paragraph_count(en));
            EXPECT_EQ(tr.bold_spans().size(), en.bold_spans().size());
            std::set<std::string> known = control_words(english);
            for (const std::string& word : control_words(translated))
                EXPECT_TRUE(known.contains(word)) << "\\" << word << " is not in the English";
        }
    }
}

} // namespace
} // namespace cosmo
