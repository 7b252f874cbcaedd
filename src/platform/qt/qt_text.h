#pragma once

#include "platform/text_encoding.h"

#include <QString>

#include <string>
#include <string_view>

namespace cosmo {

// The game's text bytes are read as is_utf8_text tells (platform/text_encoding.h).
QChar cp1252_char(unsigned char byte);
QString to_qstring(std::string_view bytes);
// Text the player types goes back as Windows-1252 when every character fits,
// otherwise as UTF-8.
std::string from_qstring(const QString& text);

// Captions and prompts break lines at CR LF, at a lone CR and at a lone LF.
QString with_line_breaks(std::string_view bytes);

} // namespace cosmo
