#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// How hard an essay is to read: the Flesch-Kincaid grade with a plain
// syllable count, and the longest sentence as the game's essay reader cuts it.
struct ReadingLevel {
    double grade = 0;
    int words = 0;
    int sentences = 0;
    int longest_words = 0;        // the longest sentence of the game's cut
    std::string longest_sentence; // its text
    int longest_paragraph = 0;    // and where it is
    int longest_number = 0;
};

// Vowel groups (y counts as a vowel), less a silent final "e" (but not in
// "-le", "-ee", "-ye"); at least 1.
int syllables(std::string_view word);

// Runs of letters, digits and apostrophes: the words the grade counts.
std::vector<std::string> graded_words(std::string_view text);

// The grade of a whole essay file. Sentences end at ".", "!" or "?" (then any
// closing quotes or brackets) before a blank or a line end; pieces without a
// letter are no sentences. 0 for a text without words.
double flesch_kincaid_grade(std::string_view text, int* words = nullptr, int* sentences = nullptr);

// The grade of the file text and the longest of the given paragraphs'
// sentences (paragraphs[1 ..], index 0 unused, as the essay reader cuts them).
ReadingLevel reading_level(std::string_view file_text, const std::vector<std::string>& paragraphs);

} // namespace cosmo::content_check
