#include "content/essay.h"

#include "platform/content_files.h"
#include "platform/controls.h"
#include "platform/seqfile.h"

#include <algorithm>

namespace cosmo {

namespace {

// A paragraph or sentence of this many characters or fewer is not ended by an
// empty line or a full stop: short headings and abbreviations stay attached.
constexpr std::size_t short_piece = 15;

bool ends_sentence(std::string_view paragraph, std::size_t i, std::size_t sentence_length) {
    const char c = paragraph[i];
    return (c == '.' || c == '?') && i + 1 < paragraph.size() && paragraph[i + 1] == ' ' &&
           sentence_length > short_piece;
}

// True when a line end starts at i and another line end follows it at once:
// the start of an empty line. CR LF ends a line as the essays are written, and
// LF or CR alone as editors on other systems write them.
bool starts_empty_line(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '\n' && i > 0 && text[i - 1] == '\r') return false; // the LF of a CR LF
    if (c != '\r' && c != '\n') return false;
    const std::size_t next =
        c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? i + 2 : i + 1;
    return next < text.size() && (text[next] == '\r' || text[next] == '\n');
}

// Where the sentences of a paragraph end, by the rules of cut_sentences.
std::vector<int> sentence_ends_of(std::string_view text) {
    std::vector<int> ends;
    std::size_t sentence_length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ++sentence_length;
        if (ends_sentence(text, i, sentence_length) || i + 1 == text.size()) {
            ends.push_back(static_cast<int>(i + 1));
            sentence_length = 0;
        }
    }
    return ends;
}

void index_sentences(Essay& essay) {
    const std::size_t size = essay.paragraphs.size();
    essay.paragraph_starts.assign(size, 0);
    essay.sentence_ends.assign(size, {});
    // Each paragraph after the first follows the four characters CR LF CR LF.
    std::size_t start = 0;
    for (std::size_t p = 1; p < size; ++p) {
        essay.paragraph_starts[p] = static_cast<int>(start);
        essay.sentence_ends[p] = sentence_ends_of(essay.paragraphs[p]);
        start += essay.paragraphs[p].size() + 4;
    }
}

} // namespace

Essay cut_essay(const std::string& file_text, std::vector<int>& first_lines) {
    Essay essay;
    essay.found = true;
    essay.paragraphs.assign(2, std::string());
    first_lines.assign(2, 0);
    const std::size_t length = file_text.size();
    std::size_t p = 1;
    int line = 1;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = file_text[i];
        if (starts_empty_line(file_text, i)) {
            // The start of an empty line ends a paragraph, unless it is a short one.
            if (essay.paragraphs[p].size() > short_piece) {
                ++p;
                essay.paragraphs.emplace_back();
                first_lines.push_back(0);
            }
        } else if (c != '\r' && c != '\n') {
            if (essay.paragraphs[p].empty()) first_lines[p] = line;
            essay.paragraphs[p] += c;
        }
        if (c == '\n' || (c == '\r' && (i + 1 == length || file_text[i + 1] != '\n'))) ++line;
    }
    essay.paragraph_count = static_cast<int>(p);
    index_sentences(essay);
    return essay;
}

Essay cut_essay(const std::string& file_text) {
    std::vector<int> first_lines;
    return cut_essay(file_text, first_lines);
}

std::string essay_file_name(int subject) {
    // Built piece by piece: "a" + std::string trips a false alarm of GCC 12 at -O3.
    std::string name = "a";
    name += std::to_string(subject);
    name += ".txt";
    return name;
}

Essay read_essay_file(const std::string& path) {
    std::optional<std::string> text = read_whole_file(path);
    if (text) return cut_essay(*text);
    Essay notice;
    notice.paragraphs = {std::string(), std::string(missing_essay_notice)};
    notice.paragraph_count = 1;
    notice.found = false;
    index_sentences(notice);
    return notice;
}

Essay read_essay(int subject, const std::string& language) {
    return read_essay_file(content_file(language, essay_file_name(subject)));
}

std::vector<std::string> cut_sentences(const std::string& paragraph) {
    std::vector<std::string> sentences(1);
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        sentences.back() += paragraph[i];
        if (ends_sentence(paragraph, i, sentences.back().size())) sentences.emplace_back();
    }
    return sentences;
}

std::string joined_text(const Essay& essay) {
    std::string joined;
    for (int p = 1; p <= essay.paragraph_count && p < static_cast<int>(essay.paragraphs.size());
         ++p) {
        if (p > 1) joined += "\r\n\r\n";
        joined += essay.paragraphs[p];
    }
    return joined;
}

ClueSpan locate_clue_sentence(const Essay& essay, int paragraph, int sentence) {
    ClueSpan span;
    const int count =
        std::min(essay.paragraph_count, static_cast<int>(essay.paragraphs.size()) - 1);
    if (paragraph < 1 || paragraph > count) return span;
    const auto p = static_cast<std::size_t>(paragraph);

    // An essay put together by hand has no index: work it out for this one.
    const bool indexed = essay.paragraph_starts.size() == essay.paragraphs.size() &&
                         essay.sentence_ends.size() == essay.paragraphs.size();
    std::size_t start = 0;
    std::vector<int> own_ends;
    if (indexed) {
        start = static_cast<std::size_t>(essay.paragraph_starts[p]);
    } else {
        for (std::size_t before = 1; before < p; ++before)
            start += essay.paragraphs[before].size() + 4;
        own_ends = sentence_ends_of(essay.paragraphs[p]);
    }
    const std::vector<int>& ends = indexed ? essay.sentence_ends[p] : own_ends;
    span.paragraph_start = static_cast<int>(start);

    if (sentence < 1 || sentence > static_cast<int>(ends.size())) {
        // No such sentence: nothing to mark, the offset at the paragraph's end.
        span.start = static_cast<int>(start) + (ends.empty() ? 0 : ends.back());
        return span;
    }
    const auto q = static_cast<std::size_t>(sentence);
    const int begin = q == 1 ? 0 : ends[q - 2];
    span.start = static_cast<int>(start) + begin;
    span.length = ends[q - 1] - begin;
    return span;
}

void show_essay(RichTextBox& box, const std::string& joined,
                const std::vector<std::pair<int, int>>& bold_spans) {
    box.set_text(joined);
    for (const auto& [start, length] : bold_spans) {
        if (length <= 0) continue;
        box.set_sel_start(start);
        box.set_sel_length(length);
        box.set_sel_bold(true);
    }
    // A reader hears the clue sentences apart from the rest, not only as bold.
    std::vector<std::pair<int, int>> marked;
    for (const auto& span : bold_spans)
        if (span.second > 0) marked.push_back(span);
    box.set_marked_spans(std::move(marked));
}

} // namespace cosmo
