#pragma once

#include <string>
#include <string_view>

namespace cosmo::content_check {

// The game reads its content as Windows-1252 bytes: English is plain ASCII,
// other languages use the letters that code page adds (á é í ó ú ñ ü ¿ ¡ ...).
// These helpers treat a byte string as Windows-1252 text.

// A letter: a-z, A-Z and the accented letters of Windows-1252.
bool is_text_letter(char c);
// The lower-case form of a letter ("Á" gives "á"); other bytes unchanged.
char lower_letter(char c);
// Lower case with the accents taken off ("Órbita" gives "orbita"); "ñ" stays.
std::string folded(std::string_view word);
// Whether Windows-1252 shows the byte as a printable character (the five
// unassigned codes and the control codes are not).
bool is_windows_1252_printable(char c);

// UTF-8 text as Windows-1252; `ok` is set
// false when the text is not UTF-8 or holds a character the code page lacks,
// and the text is then returned unchanged.
std::string utf8_to_windows_1252(std::string_view text, bool* ok = nullptr);
// Windows-1252 text as UTF-8, for printing.
std::string windows_1252_to_utf8(std::string_view text);

} // namespace cosmo::content_check
