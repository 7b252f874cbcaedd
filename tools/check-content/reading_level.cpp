#include "reading_level.h"

#include "content/essay.h"

namespace cosmo::content_check {

namespace {

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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
            while (end < text.size() && (text[end] == '"' || text[end] == '\'' || text[end] == ')'))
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
    pieces.push_back(text.substr(start));
    std::erase_if(pieces, [](std::string_view s) { return !has_letter(s); });
    return pieces;
}

} // namespace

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

double flesch_kincaid_grade(std::string_view text, int* word_total, int* sentence_total) {
    const std::vector<std::string_view> sentences = graded_sentences(text);
    int words = 0;
    int syllable_total = 0;
    for (std::string_view s : sentences)
        for (const std::string& w : graded_words(s)) {
            ++words;
            if (has_letter(w)) syllable_total += syllables(w);
        }
    if (word_total) *word_total = words;
    if (sentence_total) *sentence_total = static_cast<int>(sentences.size());
    if (words == 0) return 0;
    return 0.39 * words / static_cast<double>(sentences.size()) +
           11.8 * syllable_total / static_cast<double>(words) - 15.59;
}

ReadingLevel reading_level(std::string_view file_text, const std::vector<std::string>& paragraphs) {
    ReadingLevel level;
    level.grade = flesch_kincaid_grade(file_text, &level.words, &level.sentences);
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
