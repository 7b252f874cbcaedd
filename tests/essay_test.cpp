#include "content/essay.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/seqfile.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace cosmo {
namespace {

using testing::TempFolder;

std::vector<std::string> paragraphs_of(const Essay& essay) {
    return std::vector<std::string>(essay.paragraphs.begin() + 1,
                                    essay.paragraphs.begin() + 1 + essay.paragraph_count);
}

TEST(CutEssay, CutsParagraphsAtEmptyLines) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> paragraphs;
    };
    const Case cases[] = {
        {"short title runs into the first paragraph",
         "Mars\r\n\r\nMars is the fourth planet. It is red.\r\n\r\nIt has two small moons.\r\n",
         {"MarsMars is the fourth planet. It is red.", "It has two small moons."}},
        {"several empty lines count once",
         "The first paragraph.\r\n\r\n\r\n\r\nThe second one.\r\n",
         {"The first paragraph.", "The second one."}},
        {"file ending with an empty line names an empty last paragraph",
         "Paragraph one is long enough.\r\n\r\n",
         {"Paragraph one is long enough.", ""}},
        {"file without a final line end keeps its last character",
         "Paragraph one is long enough.\r\n\r\nLast one ends here.",
         {"Paragraph one is long enough.", "Last one ends here."}},
        {"line break inside a paragraph leaves no blank",
         "abc\r\ndef is one paragraph",
         {"abcdef is one paragraph"}},
        {"fifteen characters do not end a paragraph",
         "123456789012345\r\n\r\nnext",
         {"123456789012345next"}},
        {"sixteen characters do", "1234567890123456\r\n\r\nnext", {"1234567890123456", "next"}},
        {"empty file", "", {""}},
        // Editors on other systems end lines with LF or CR alone.
        {"LF alone ends lines as CR LF does",
         "Mars\n\nMars is the fourth planet.\nIt is red.\n\n\nIt has two moons.\n",
         {"MarsMars is the fourth planet.It is red.", "It has two moons."}},
        {"so does CR alone",
         "The first paragraph.\r\rThe second one.\rstill the second",
         {"The first paragraph.", "The second one.still the second"}},
        {"a lone CR then a character is no empty line",
         "The first paragraph.\rX\rstill the first",
         {"The first paragraph.Xstill the first"}},
        {"mixed line ends",
         "The first paragraph.\r\n\nThe second paragraph.\n\r\nThe third.",
         {"The first paragraph.", "The second paragraph.", "The third."}},
    };
    for (const auto& c : cases) {
        Essay essay = cut_essay(c.text);
        EXPECT_TRUE(essay.found);
        EXPECT_EQ(paragraphs_of(essay), c.paragraphs) << c.what;
    }
}

TEST(CutEssay, ReadsTheDeliveredEssaysAlikeWithAnyLineEnds) {
    // An essay saved by an editor with LF or CR line ends gives the same
    // paragraphs, so every clue is found and marked as in the CR LF file.
    auto with_line_end = [](const std::string& text, std::string_view end) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "\r\n") == 0) {
                out += end;
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    int essays = 0;
    for (int subject = 1; subject <= 38; ++subject) {
        const std::string path =
            std::string(COSMOLARK_SOURCE_DATA_DIR) + "/" + essay_file_name(subject);
        std::optional<std::string> text = read_whole_file(path);
        if (!text) continue;
        ++essays;
        const auto paragraphs = paragraphs_of(cut_essay(*text));
        EXPECT_EQ(paragraphs_of(cut_essay(with_line_end(*text, "\n"))), paragraphs) << path;
        EXPECT_EQ(paragraphs_of(cut_essay(with_line_end(*text, "\r"))), paragraphs) << path;
    }
    EXPECT_GT(essays, 0);
}

TEST(CutEssay, TellsTheLineOnWhichEachParagraphStarts) {
    std::vector<int> first_lines;
    const Essay essay = cut_essay(
        "Mars\r\n\r\nMars is red and cold.\r\n\r\n\r\nIt has two moons.\r\n\r\n", first_lines);
    ASSERT_EQ(essay.paragraph_count, 3);
    EXPECT_EQ(first_lines, (std::vector<int> {0, 1, 6, 0}));
}

TEST(CutSentences, EndsSentencesOnlyAtLongFullStopsAndQuestionMarks) {
    struct Case {
        const char* what;
        std::string paragraph;
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {"abbreviation, exclamation, question, short sentence",
         "Dr. Lee saw a comet last night. It was bright! Was it new? Yes, it was. The end came.",
         {"Dr. Lee saw a comet last night.", " It was bright! Was it new?",
          " Yes, it was. The end came."}},
        {"a full stop at sixteen characters ends the sentence",
         "123456789012345. next",
         {"123456789012345.", " next"}},
        {"at fifteen it does not", "12345678901234. next", {"12345678901234. next"}},
        {"a full stop without a blank after it",
         "It is 1.5 times as far.Really far.",
         {"It is 1.5 times as far.Really far."}},
        {"last character belongs to the last sentence",
         "A long first sentence here. Then.",
         {"A long first sentence here.", " Then."}},
        {"empty paragraph", "", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cut_sentences(c.paragraph), c.sentences) << c.what;
}

const char* const mars_text =
    "Mars\r\n\r\nMars is the fourth planet. It is red.\r\n\r\nIt has two small moons.\r\n";

TEST(LocateClueSentence, FindsTheSentenceInTheJoinedText) {
    const Essay essay = cut_essay(mars_text);
    const std::string joined = joined_text(essay);
    ASSERT_EQ(joined, "MarsMars is the fourth planet. It is red.\r\n\r\nIt has two small moons.");
    const int p1 = static_cast<int>(essay.paragraphs[1].size());

    struct Case {
        const char* what;
        int paragraph;
        int sentence;
        ClueSpan span;
    };
    const Case cases[] = {
        {"paragraph 1 sentence 1", 1, 1, {0, 30, 0}},
        {"second sentence starts with the blank", 1, 2, {30, 11, 0}},
        {"paragraph 2 sentence 1", 2, 1, {p1 + 4, 23, p1 + 4}},
        {"sentence past the paragraph", 1, 3, {p1, 0, 0}},
        {"sentence 0", 1, 0, {p1, 0, 0}},
        {"sentence past the last paragraph", 2, 9, {p1 + 4 + 23, 0, p1 + 4}},
        {"paragraph past the essay", 3, 1, {0, 0, 0}},
        {"paragraph 0", 0, 1, {0, 0, 0}},
        {"negative numbers", -1, -1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        ClueSpan span = locate_clue_sentence(essay, c.paragraph, c.sentence);
        EXPECT_EQ(span.start, c.span.start) << c.what;
        EXPECT_EQ(span.length, c.span.length) << c.what;
        EXPECT_EQ(span.paragraph_start, c.span.paragraph_start) << c.what;
    }
    EXPECT_EQ(joined.substr(30, 11), " It is red.");
    EXPECT_EQ(joined.substr(static_cast<std::size_t>(p1) + 4, 23), "It has two small moons.");
}

// An essay far beyond the 20 paragraphs and 20 sentences the game was sized
// for; every sentence is still found where the joined text holds it.
TEST(LocateClueSentence, AgreesWithTheCutSentencesOfEveryParagraph) {
    std::string text = "Title\r\n\r\n";
    for (int p = 1; p <= 25; ++p) {
        for (int s = 1; s <= 24; ++s)
            text += "Sentence number " + std::to_string(s) + " of paragraph " + std::to_string(p) +
                    (s % 3 ? ". " : "? ");
        text += "Dr. Last ends it!\r\n\r\n";
    }
    const Essay essay = cut_essay(text);
    ASSERT_EQ(essay.paragraph_count, 26); // the empty line at the end names an empty one
    const std::string joined = joined_text(essay);
    for (int p = 1; p <= essay.paragraph_count; ++p) {
        const auto sentences = cut_sentences(essay.paragraphs[p]);
        for (int s = 1; s <= static_cast<int>(sentences.size()); ++s) {
            ClueSpan span = locate_clue_sentence(essay, p, s);
            ASSERT_EQ(joined.substr(static_cast<std::size_t>(span.start),
                                    static_cast<std::size_t>(span.length)),
                      sentences[static_cast<std::size_t>(s - 1)])
                << p << "/" << s;
            ASSERT_EQ(joined.compare(static_cast<std::size_t>(span.paragraph_start),
                                     essay.paragraphs[p].size(), essay.paragraphs[p]),
                      0);
        }
    }
    EXPECT_EQ(cut_sentences(essay.paragraphs[25]).size(), 25u);
}

class EssayForm : public Form {
  public:
    explicit EssayForm(Desktop& d) : Form(d, "essay_form") {}
    RichTextBox* box = nullptr;

  protected:
    void build() override { box = &add_rich_text_box("fact_list_rich"); }
};

TEST(ShowEssay, PutsTheTextInTheBoxAndSetsEachSpanBold) {
    HeadlessHost host;
    Desktop desktop(host);
    host.attach(desktop);
    EssayForm form(desktop);
    form.load();
    form.box->set_text("old text");

    const Essay essay = cut_essay(mars_text);
    const std::string joined = joined_text(essay);
    std::vector<std::pair<int, int>> spans;
    for (auto [p, s] : {std::pair {2, 1}, std::pair {1, 2}, std::pair {3, 1}}) {
        ClueSpan span = locate_clue_sentence(essay, p, s);
        spans.emplace_back(span.start, span.length);
    }
    show_essay(*form.box, joined, spans);
    EXPECT_EQ(form.box->text(), joined);
    // The clue past the essay marks nothing.
    EXPECT_EQ(form.box->content().bold_spans(),
              (std::vector<std::pair<int, int>> {{30, 11}, {spans[0].first, 23}}));
}

TEST(ReadEssay, ReadsTheSubjectsFileOrStandsInANotice) {
    TempFolder folder;
    folder.write("a7.txt", mars_text);
    Essay found = read_essay_file(folder.path("a7.txt"));
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.paragraph_count, 2);

    Essay missing = read_essay_file(folder.path("a8.txt"));
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(paragraphs_of(missing), std::vector<std::string> {missing_essay_notice});
    EXPECT_EQ(locate_clue_sentence(missing, 2, 1).length, 0);

    // By subject number, from the working folder.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path(""));
    Essay by_number = read_essay(7);
    Essay absent = read_essay(8);
    std::filesystem::current_path(before);
    EXPECT_EQ(essay_file_name(7), "a7.txt");
    EXPECT_EQ(paragraphs_of(by_number), paragraphs_of(found));
    EXPECT_FALSE(absent.found);
}

} // namespace
} // namespace cosmo
