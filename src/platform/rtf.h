#pragma once

#include "platform/rich_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace cosmo {

// Reads a document in the RTF subset the game's help documents use into rich
// text whose paragraphs end in CR LF. Never fails: damaged input gives the
// text that could be read.
RichText read_rtf(std::string_view rtf);

// Reads an RTF file into rich text. Empty when the file is missing, cannot be
// read, holds no RTF or no text; notice then says so in one line that names
// the file, for the player to read in place of the document.
std::optional<RichText> read_rtf_file(const std::string& file, std::string& notice);

} // namespace cosmo
