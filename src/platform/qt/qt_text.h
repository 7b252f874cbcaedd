#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace cosmo {

// The game keeps text as bytes: content files are 8-bit Windows text, while
// text written here may be UTF-8. Valid UTF-8 with non-ASCII bytes is read as
// UTF-8, anything else as Windows-1252.
bool is_utf8_text(std::string_view bytes);
QChar cp1252_char(unsigned char byte);
QString to_qstring(std::string_view bytes);
// Text the player types goes back as Windows-1252 when every character fits,
// otherwise as UTF-8.
std::string from_qstring(const QString& text);

// Captions and prompts break lines at CR LF, at a lone CR and at a lone LF.
QString with_line_breaks(std::string_view bytes);

} // namespace cosmo
