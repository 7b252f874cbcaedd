#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cosmo {

// The game keeps text as bytes: content files are 8-bit Windows text, while
// text written here may be UTF-8. Valid UTF-8 with non-ASCII bytes is read as
// UTF-8, anything else as Windows-1252.
bool is_utf8_text(std::string_view bytes);

// The number of characters the text shows: code points of UTF-8 text, bytes
// of Windows-1252 text.
std::size_t character_count(std::string_view text);

// The text cut after its first count characters (never inside a UTF-8
// character); shorter text is kept whole.
std::string first_characters(std::string_view text, std::size_t count);

} // namespace cosmo
