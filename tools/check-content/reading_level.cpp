/*
 * Measures how hard text is to read. Text is cut into sentences and words, syllables are counted
 * by English or Spanish rules, and the counts give either the Flesch-Kincaid grade or the
 * Fernandez-Huerta score. reading_level scores the whole file text with graded_sentences.
 * Separately, it finds the longest sentence by word count, using the essay reader's cut_sentences
 * on each paragraph from index 1.
 */
#include "reading_level.h"

#include "content/essay.h"
#include "latin_text.h"

namespace cosmo::content_check {

namespace {

bool is_letter(char c) {
    return is_text_letter(c);
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_vowel(char c) {
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
        return true;
    default:
        return false;
    }
}
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool has_letter(std::string_view s) {
    for (char c : s)
        if (is_letter(c)) return true;
    return false;
}

// The text cut into sentences: a sentence ends after ".", "!" or "?" and any
// closing quotes or brackets, where a blank follows.
std::vector<std::string_view> graded_sentences(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '.' || text[i] == '!' || text[i] == '?') {
            std::size_t end = i + 1;
            // Closing quotes and brackets right after the mark stay in the sentence. The sentence
            // ends only where a blank follows, so "3.5" does not end one.
            while (end < text.size() && (text[end] == '"' || text[end] == '\'' ||
                                         text[end] == ')' || text[end] == '\xBB'))
                ++end;
            if (end < text.size() && is_blank(text[end])) {
                pieces.push_back(text.substr(start, end - start));
                while (end < text.size() && is_blank(text[end]))
                    ++end;
                start = end;
                i = end;
                continue;
            }
        }
        ++i;
    }
    // The remainder is always kept as a last piece. Pieces without a letter, such as an empty tail
    // after the final blank, are then dropped.
    pieces.push_back(text.substr(start));
    std::erase_if(pieces, [](std::string_view s) { return !has_letter(s); });
    return pieces;
}

// A vowel's kind in Spanish: strong (a, e, o and every accented vowel),
// weak (i, u, ü), or none.
enum class Vowel { none, strong, weak };

Vowel spanish_vowel(std::string_view w, std::size_t i) {
    switch (static_cast<unsigned char>(w[i])) {
    case 'a':
    case 'e':
    case 'o':
    case 0xE1: // á
    case 0xE9: // é
    case 0xF3: // ó
    case 0xED: // í: the accent breaks the diphthong
    case 0xFA: // ú
        return Vowel::strong;
    case 'i':
    case 0xFC: // ü
        return Vowel::weak;
    case 'u': {
        // Silent in "que", "qui", "gue", "gui".
        const bool after_q_or_g = i > 0 && (w[i - 1] == 'q' || w[i - 1] == 'g');
        const bool before_e_or_i =
            i + 1 < w.size() &&
            (w[i + 1] == 'e' || w[i + 1] == 'i' || static_cast<unsigned char>(w[i + 1]) == 0xE9 ||
             static_cast<unsigned char>(w[i + 1]) == 0xED);
        return after_q_or_g && before_e_or_i ? Vowel::none : Vowel::weak;
    }
    case 'y':
        // "y" is a vowel only at the end of a word of two or more letters: "hoy" counts it, "yo"
        // does not.
        return i + 1 == w.size() && i > 0 ? Vowel::weak : Vowel::none;
    default:
        return Vowel::none;
    }
}

} // namespace

// A syllable is counted at each vowel that follows a non-vowel, and at a strong vowel that follows
// a strong one. "tierra" counts i and a for 2, since the strong e joins the weak i. "poeta" counts
// o, e and a for 3. The result is at least 1.
int spanish_syllables(std::string_view word) {
    std::string w;
    for (char c : word)
        w += lower_letter(c);
    // The lone word "y" has its y at position 0, which spanish_vowel treats as no vowel, so it is
    // counted here.
    if (w == "y") return 1;
    int count = 0;
    Vowel previous = Vowel::none;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const Vowel v = spanish_vowel(w, i);
        // Two strong vowels side by side are a hiatus; a weak one joins.
        if (v != Vowel::none &&
            (previous == Vowel::none || (v == Vowel::strong && previous == Vowel::strong)))
            ++count;
        previous = v;
    }
    return count < 1 ? 1 : count;
}

// Counts runs of the vowels a, e, i, o, u and y, then drops a silent final 'e' unless the word
// ends in "le", "ee" or "ye" or has only one run. "make" gives 2 then 1; "table" keeps 2. Only
// ASCII capitals are lowered, and accented letters are not vowels here.
int syllables(std::string_view word) {
    std::string w(word);
    for (char& c : w)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    int groups = 0;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (is_vowel(w[i]) && (i == 0 || !is_vowel(w[i - 1]))) ++groups;
    if (w.ends_with('e') && !w.ends_with("le") && !w.ends_with("ee") && !w.ends_with("ye") &&
        groups > 1)
        --groups;
    return groups < 1 ? 1 : groups;
}

// Letters, digits and apostrophes build words, and anything else ends them. "it's" is one word,
// while "100,000" gives "100" and "000".
std::vector<std::string> graded_words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (is_letter(c) || is_digit(c) || c == '\'') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

namespace {

struct Counts {
    int words = 0;
    int sentences = 0;
    int syllables = 0;
};

// Digit-only words count as words but add no syllables.
Counts count_text(std::string_view text, int (*count_syllables)(std::string_view)) {
    const std::vector<std::string_view> sentences = graded_sentences(text);
    Counts counts;
    counts.sentences = static_cast<int>(sentences.size());
    for (std::string_view s : sentences)
        for (const std::string& w : graded_words(s)) {
            ++counts.words;
            if (has_letter(w)) counts.syllables += count_syllables(w);
        }
    return counts;
}

} // namespace

double flesch_kincaid_grade(std::string_view text, int* word_total, int* sentence_total) {
    const Counts c = count_text(text, syllables);
    if (word_total) *word_total = c.words;
    if (sentence_total) *sentence_total = c.sentences;
    // Words are counted only inside sentences, so a nonzero word count means at least one sentence
    // for the division.
    if (c.words == 0) return 0;
    // For 20 words, 2 sentences and 30 syllables: 0.39 * 10 + 11.8 * 1.5 - 15.59 = 6.01.
    return 0.39 * c.words / static_cast<double>(c.sentences) +
           11.8 * c.syllables / static_cast<double>(c.words) - 15.59;
}

double fernandez_huerta_score(std::string_view text, int* word_total, int* sentence_total) {
    const Counts c = count_text(text, spanish_syllables);
    if (word_total) *word_total = c.words;
    if (sentence_total) *sentence_total = c.sentences;
    if (c.words == 0) return 0;
    // For 100 words, 200 syllables and 5 sentences: 206.84 - 0.60 * 200 - 1.02 * 5 = 81.74.
    const double per_100 = 100.0 / c.words;
    return 206.84 - 0.60 * c.syllables * per_100 - 1.02 * c.sentences * per_100;
}

ReadingLevel reading_level(std::string_view file_text, const std::vector<std::string>& paragraphs,
                           ReadingFormula formula) {
    ReadingLevel level;
    level.formula = formula;
    level.score = formula == ReadingFormula::fernandez_huerta
                      ? fernandez_huerta_score(file_text, &level.words, &level.sentences)
                      : flesch_kincaid_grade(file_text, &level.words, &level.sentences);
    // A sentence replaces the longest one only when it is strictly longer, so the earliest wins a
    // tie. Its number within the paragraph is 1-based.
    for (std::size_t p = 1; p < paragraphs.size(); ++p) {
        const std::vector<std::string> sentences = cut_sentences(paragraphs[p]);
        for (std::size_t s = 0; s < sentences.size(); ++s) {
            const int words = static_cast<int>(graded_words(sentences[s]).size());
            if (words <= level.longest_words) continue;
            level.longest_words = words;
            level.longest_sentence = sentences[s];
            level.longest_paragraph = static_cast<int>(p);
            level.longest_number = static_cast<int>(s + 1);
        }
    }
    return level;
}

} // namespace cosmo::content_check
