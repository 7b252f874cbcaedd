#include "platform/speech_pieces.h"

#include <algorithm>
#include <cctype>

namespace cosmo {
namespace {

bool is_space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool has_something_to_say(std::string_view piece) {
    return std::any_of(piece.begin(), piece.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The words of a text, split at white space.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_space(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !is_space(text[i]))
            ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool ends_sentence(std::string_view word) {
    // Closing quotes and brackets may follow the full stop.
    const auto last = word.find_last_not_of("\"')]");
    if (last == std::string_view::npos) return false;
    const char c = word[last];
    return c == '.' || c == '!' || c == '?';
}

bool ends_clause(std::string_view word) {
    const char c = word.back();
    return c == ',' || c == ';' || c == ':';
}

} // namespace

std::vector<std::string> speech_pieces(std::string_view text, std::size_t max_words) {
    max_words = std::max<std::size_t>(max_words, 2);
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t count = 0;
    auto cut = [&] {
        if (has_something_to_say(piece)) pieces.push_back(std::move(piece));
        piece.clear();
        count = 0;
    };
    // A line break ends a paragraph or a heading, and so a piece.
    std::size_t line_start = 0;
    while (line_start <= text.size()) {
        std::size_t line_end = text.find('\n', line_start);
        if (line_end == std::string_view::npos) line_end = text.size();
        for (std::string_view word : words_of(text.substr(line_start, line_end - line_start))) {
            if (!piece.empty()) piece += ' ';
            piece += word;
            ++count;
            // A long sentence is cut at a pause in it, past half the limit,
            // or at the limit when it has none.
            if (ends_sentence(word) || count >= max_words ||
                (count * 2 >= max_words && ends_clause(word)))
                cut();
        }
        cut();
        line_start = line_end + 1;
    }
    return pieces;
}

} // namespace cosmo
