#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cosmo {

// The game keeps text as bytes: content files are 8-bit Windows text, while
// text written here may be UTF-8. Valid UTF-8 with non-ASCII bytes is read as
// UTF-8, anything else as Windows-1252.
bool is_utf8_text(std::string_view bytes);

// Windows-1252 text as UTF-8 (each byte the character Windows-1252 gives it;
// the five bytes it leaves unused stay as the control characters of the same
// number).
std::string utf8_from_cp1252(std::string_view bytes);

// A text for a person to read in one encoding: the UTF-8 of a text that holds
// non-ASCII bytes that are not UTF-8, the text itself otherwise.
std::string as_utf8(std::string_view bytes);

// Upper case of the letters of a text in either encoding: a-z and the accented
// letters of Windows-1252 ("Júpiter" -> "JÚPITER"), whatever the locale.
std::string upper_case_letters(std::string_view text);

// The number of characters the text shows: code points of UTF-8 text, bytes
// of Windows-1252 text.
std::size_t character_count(std::string_view text);

// The text cut after its first count characters (never inside a UTF-8
// character); shorter text is kept whole.
std::string first_characters(std::string_view text, std::size_t count);

} // namespace cosmo
