#include "bar_list.h"

namespace cosmo::content_check {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<BarLine> bar_lines(std::string_view text) {
    std::vector<BarLine> lines;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos)
            lines.push_back({number, line, {}, false});
        else
            lines.push_back({number, trim(line.substr(0, bar)), trim(line.substr(bar + 1)), true});
    }
    return lines;
}

} // namespace cosmo::content_check
