/*
 * Handles text in the Windows-1252 code page: which bytes are letters, lower-casing and accent
 * folding, which bytes content may hold, and conversion to and from UTF-8. Both conversions share
 * high_controls, indexed by byte minus 0x80, where zero means the code page has no character.
 * Below 0x80 and from 0xA0 up, a byte's value is its own code point.
 */
#include "latin_text.h"

#include <array>
#include <cstdint>

namespace cosmo::content_check {

namespace {

// The characters Windows-1252 puts at 0x80..0x9F (0 where it has none).
constexpr std::array<char32_t, 32> high_controls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Widening through unsigned char keeps bytes from 0x80 up from turning negative in the comparisons
// below.
unsigned char byte(char c) {
    return static_cast<unsigned char>(c);
}

} // namespace

bool is_text_letter(char c) {
    const unsigned char b = byte(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) return true;
    if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
    // Of the bytes 0x80..0xBF, only these seven count as letters.
    return b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

char lower_letter(char c) {
    const unsigned char b = byte(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b - 'A' + 'a');
    // The upper-case run 0xC0..0xDE sits 0x20 below its lower-case run, as in ASCII. 0xD7 is
    // skipped because is_text_letter does not count it as a letter.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
    // These three bytes move 0x10 up onto 0x9A, 0x9C and 0x9E, which is_text_letter also accepts.
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 0x10);
    return c;
}

// Lower-cases each byte, then replaces each accented vowel with its plain vowel, so "Júpiter"
// folds to "jupiter". The output is always as long as the input.
std::string folded(std::string_view word) {
    std::string out;
    for (char c : word) {
        const unsigned char b = byte(lower_letter(c));
        if (b >= 0xE0 && b <= 0xE5)
            out += 'a';
        else if (b >= 0xE8 && b <= 0xEB)
            out += 'e';
        else if (b >= 0xEC && b <= 0xEF)
            out += 'i';
        else if ((b >= 0xF2 && b <= 0xF6) || b == 0xF8)
            out += 'o';
        else if (b >= 0xF9 && b <= 0xFC)
            out += 'u';
        else
            out += static_cast<char>(b);
    }
    return out;
}

bool is_windows_1252_printable(char c) {
    const unsigned char b = byte(c);
    if (b < 0x20 || b == 0x7F) return false;
    // A byte in this range is printable only when its table entry is not zero.
    if (b >= 0x80 && b <= 0x9F) return high_controls[b - 0x80] != 0;
    return true;
}

// Decodes one-, two- and three-byte sequences. On the first character that is malformed or has no
// byte in the code page, it sets *ok to false when ok is given, and returns the whole input
// unchanged. For example, "é" is C3 A9, so code becomes 0x03 << 6 | 0x29 = 0xE9, which maps
// straight to the byte 0xE9.
std::string utf8_to_windows_1252(std::string_view text, bool* ok) {
    std::string out;
    if (ok) *ok = true;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = byte(text[i]);
        char32_t code = 0;
        std::size_t length = 1;
        if (b < 0x80) {
            code = b;
        } else if ((b & 0xE0) == 0xC0) {
            code = b & 0x1F;
            length = 2;
        } else if ((b & 0xF0) == 0xE0) {
            code = b & 0x0F;
            length = 3;
        } else {
            length = 0; // four-byte forms are beyond the code page too
        }
        for (std::size_t k = 1; length > 0 && k < length; ++k) {
            if (i + k >= text.size() || (byte(text[i + k]) & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            code = (code << 6) | (byte(text[i + k]) & 0x3F);
        }
        char mapped = 0;
        // Code points in these two ranges are the byte itself. Any other code point is looked up
        // in the table.
        bool found = length > 0 && (code < 0x80 || (code >= 0xA0 && code <= 0xFF));
        if (found) {
            mapped = static_cast<char>(code);
        } else if (length > 0) {
            for (std::size_t k = 0; k < high_controls.size(); ++k)
                if (high_controls[k] == code && code != 0) {
                    mapped = static_cast<char>(0x80 + k);
                    found = true;
                }
        }
        if (!found) {
            if (ok) *ok = false;
            return std::string(text);
        }
        out += mapped;
        i += length;
    }
    return out;
}

// Each byte becomes one code point, taken from the table for 0x80..0x9F and from the byte's own
// value otherwise. It is then written in two bytes below 0x800 and three above, so 0xE9 gives C3
// A9. This conversion never fails.
std::string windows_1252_to_utf8(std::string_view text) {
    std::string out;
    for (char c : text) {
        const unsigned char b = byte(c);
        char32_t code = b;
        if (b >= 0x80 && b <= 0x9F && high_controls[b - 0x80] != 0) code = high_controls[b - 0x80];
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

} // namespace cosmo::content_check
