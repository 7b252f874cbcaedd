#include "platform/text_encoding.h"

#include <algorithm>

namespace cosmo {

namespace {

bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

bool is_utf8_text(std::string_view bytes) {
    bool any_multibyte = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF)
            extra = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            extra = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            extra = 3;
        else
            return false;
        if (i + static_cast<std::size_t>(extra) >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
        }
        any_multibyte = true;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return any_multibyte;
}

std::size_t character_count(std::string_view text) {
    if (!is_utf8_text(text)) return text.size();
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation(c); }));
}

std::string first_characters(std::string_view text, std::size_t count) {
    if (!is_utf8_text(text)) return std::string(text.substr(0, std::min(count, text.size())));
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (is_continuation(text[end])) continue;
        if (seen++ == count) break;
    }
    return std::string(text.substr(0, end));
}

} // namespace cosmo
