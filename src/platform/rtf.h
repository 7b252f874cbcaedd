#pragma once

#include "platform/rich_text.h"

#include <string_view>

namespace cosmo {

// Reads a document in the RTF subset the game's help documents use into rich
// text whose paragraphs end in CR LF. Never fails: damaged input gives the
// text that could be read.
RichText read_rtf(std::string_view rtf);

} // namespace cosmo
