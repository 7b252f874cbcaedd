#pragma once

#include <string_view>
#include <vector>

namespace cosmo::content_check {

// One entry of a "left | right" list (the allow-list, the stand-in table):
// its line number from 1 and its two halves, blanks trimmed. has_bar is false
// for a line without "|", whose whole text is then in left.
struct BarLine {
    int number = 0;
    std::string_view left;
    std::string_view right;
    bool has_bar = false;
};

// The entries of such a list: every line that is not empty and is not a
// comment ("#" first), CR LF or LF line ends alike. The views point into text.
std::vector<BarLine> bar_lines(std::string_view text);

std::string_view trim(std::string_view s);

} // namespace cosmo::content_check
