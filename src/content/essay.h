#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cosmo {

class RichTextBox;

// A subject's essay cut into paragraphs by the game's fixed rules.
struct Essay {
    // paragraphs[1 .. paragraph_count]; index 0 is unused. The last one may
    // be empty when the file ends with an empty line.
    std::vector<std::string> paragraphs;
    int paragraph_count = 0;
    bool found = false; // false: the file was missing and a notice stands in

    // Filled by cut_essay, so that locating a clue does not walk the essay
    // again: [p] the start of paragraph p in the joined text, and the end of
    // each of its sentences as an offset into the paragraph (one past the
    // sentence's last character, sentence 1 first).
    std::vector<int> paragraph_starts;
    std::vector<std::vector<int>> sentence_ends;
};

// Where a clue's sentence lies in the joined essay text.
struct ClueSpan {
    int start = 0;           // sentence start in the joined text
    int length = 0;          // 0 when the paragraph or sentence does not exist
    int paragraph_start = 0; // start of the sentence's paragraph
};

// Cuts an essay file's text into paragraphs.
Essay cut_essay(const std::string& file_text);
// The same, also giving the 1-based file line on which each paragraph starts
// (first_lines[p]; 0 for a paragraph that holds no character).
Essay cut_essay(const std::string& file_text, std::vector<int>& first_lines);
// Reads "a" + subject + ".txt" of the language from the content folder (see
// content_files.h) and cuts it.
Essay read_essay(int subject, const std::string& language = "en");
// Reads and cuts the essay file at path. A file that cannot be read gives an
// essay with found = false whose one paragraph is missing_essay_notice.
Essay read_essay_file(const std::string& path);
inline constexpr const char* missing_essay_notice = "The essay for this subject is missing.";
// "a" + subject + ".txt".
std::string essay_file_name(int subject);
// Cuts one paragraph into its sentences (index 0 = sentence 1).
std::vector<std::string> cut_sentences(const std::string& paragraph);
// Paragraph 1, then CR LF CR LF and each further paragraph.
std::string joined_text(const Essay& essay);
ClueSpan locate_clue_sentence(const Essay& essay, int paragraph, int sentence);
// Puts the joined text into the box and sets each span (start, length) bold,
// marked for screen readers as a clue sentence.
void show_essay(RichTextBox& box, const std::string& joined,
                const std::vector<std::pair<int, int>>& bold_spans);

} // namespace cosmo
