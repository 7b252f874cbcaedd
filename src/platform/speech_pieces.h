#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

// Cuts a text into the pieces it is read aloud in: its sentences, and a long
// sentence further at its commas, semicolons and colons, so that no piece
// holds more than max_words words. A piece is spoken while the next one is
// prepared, so the first sound never waits for a whole essay, and no piece
// is long enough for a sound server's buffer limit. Pieces with nothing to
// say (no letter or digit) are left out.
std::vector<std::string> speech_pieces(std::string_view text, std::size_t max_words = 24);

} // namespace cosmo
