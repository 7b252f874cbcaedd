/*
 * Decides whether a text's bytes are UTF-8 or Windows-1252, then counts, cuts, converts or
 * upper-cases the text by that answer. Each function that depends on the encoding runs
 * is_utf8_text on the same bytes first. Text that holds only ASCII, or that fails the check, is
 * handled byte by byte, which gives the same result for ASCII in either encoding.
 */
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
        // A lead byte C2..DF starts a two-byte character, E0..EF a three-byte one and F0..F4 a
        // four-byte one; any other byte of 0x80 or more rejects the whole text, including a
        // continuation byte that has no lead.
        if (b >= 0xC2 && b <= 0xDF)
            extra = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            extra = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            extra = 3;
        else
            return false;
        // The whole sequence must fit in the text: a two-byte lead at index 4 of a 5-byte text
        // gives 4 + 1 >= 5, so the text is rejected as cut short.
        if (i + static_cast<std::size_t>(extra) >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
        }
        any_multibyte = true;
        i += static_cast<std::size_t>(extra) + 1;
    }
    // Pure ASCII gives false, so callers treat it as Windows-1252, which reads those bytes the
    // same way.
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
    // Counting lead bytes, the loop stops on the lead of the character after the first count. For
    // "añb" (61 C3 B1 62) with count 2, it breaks at index 3 and keeps "añ".
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (is_continuation(text[end])) continue;
        if (seen++ == count) break;
    }
    return std::string(text.substr(0, end));
}

std::string utf8_from_cp1252(std::string_view bytes) {
    // The characters of bytes 0x80..0x9F; 0 where Windows-1252 has none.
    static constexpr char16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        // Only the mapped bytes 80..9F change; every other byte, and each of the five unmapped
        // ones, keeps its value as its code point, since Windows-1252 A0..FF are U+00A0..U+00FF.
        if (b >= 0x80 && b < 0xA0 && high[b - 0x80] != 0) c = high[b - 0x80];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Every table entry is below U+10000, so three bytes are enough.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string as_utf8(std::string_view bytes) {
    if (is_utf8_text(bytes)) return std::string {bytes};
    return utf8_from_cp1252(bytes);
}

std::string upper_case_letters(std::string_view text) {
    std::string out {text};
    const bool utf8 = is_utf8_text(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto b = static_cast<unsigned char>(out[i]);
        if (b >= 'a' && b <= 'z') {
            out[i] = static_cast<char>(b - 'a' + 'A');
        } else if (utf8) {
            // U+00E0..U+00FE but U+00F7 (the division sign) are C3 A0..C3 BE.
            if (b == 0xC3 && i + 1 < out.size()) {
                const auto next = static_cast<unsigned char>(out[i + 1]);
                if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                    out[i + 1] = static_cast<char>(next - 0x20);
                // The continuation byte is stepped over whether or not it changed, so it is never
                // read as a letter of its own.
                ++i;
            }
        } else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
            // The Windows-1252 letters à..þ lie 0x20 above their capitals, with 0xF7 (÷) left out.
            out[i] = static_cast<char>(b - 0x20);
        } else if (b == 0x9A || b == 0x9C || b == 0x9E) { // š œ ž
            // Their capitals Š, Œ and Ž lie 0x10 lower, at 8A, 8C and 8E.
            out[i] = static_cast<char>(b - 0x10);
        } else if (b == 0xFF) { // ÿ
            // The capital Ÿ is byte 9F.
            out[i] = static_cast<char>(0x9F);
        }
    }
    return out;
}

} // namespace cosmo
