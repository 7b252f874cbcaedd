#pragma once

#include "language.h"

#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// How hard an essay is to read: the figure of its language's formula (the
// Flesch-Kincaid grade for English, the Fernandez-Huerta score for Spanish),
// and the longest sentence as the game's essay reader cuts it.
struct ReadingLevel {
    ReadingFormula formula = ReadingFormula::flesch_kincaid;
    double score = 0;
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

// The syllables of a Spanish word (Windows-1252): one for each vowel group,
// where two strong vowels (a, e, o, or an accented one) fall into two
// syllables and a weak vowel (i, u, ü) joins its neighbour unless it carries
// an accent ("ciudad" 2, "aéreo" 4, "Vía" 2); the "u" of "que", "qui",
// "gue", "gui" is silent, and a "y" ending a word is a vowel ("rey" 1).
// At least 1.
int spanish_syllables(std::string_view word);

// Runs of letters, digits and apostrophes: the words the grade counts.
std::vector<std::string> graded_words(std::string_view text);

// The grade of a whole essay file. Sentences end at ".", "!" or "?" (then any
// closing quotes or brackets) before a blank or a line end; pieces without a
// letter are no sentences. 0 for a text without words.
double flesch_kincaid_grade(std::string_view text, int* words = nullptr, int* sentences = nullptr);

// The Fernandez-Huerta score of a whole Spanish essay file:
// 206.84 - 0.60 P - 1.02 F, P syllables and F sentences per 100 words;
// sentences cut as for the grade. 0 for a text without words.
double fernandez_huerta_score(std::string_view text, int* words = nullptr,
                              int* sentences = nullptr);

// The figure of the formula for the file text and the longest of the given paragraphs'
// sentences (paragraphs[1 ..], index 0 unused, as the essay reader cuts them).
ReadingLevel reading_level(std::string_view file_text, const std::vector<std::string>& paragraphs,
                           ReadingFormula formula = ReadingFormula::flesch_kincaid);

} // namespace cosmo::content_check
