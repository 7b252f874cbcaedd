#include "allowed_clues.h"

#include <set>

namespace cosmo::content_check {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string clue_key(std::string_view clue) {
    std::string key;
    for (char c : trim(clue)) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == ';') c = ',';
        if (c == '\t') c = ' ';
        if (c == ' ' && !key.empty() && key.back() == ' ') continue;
        key += c;
    }
    return key;
}

std::vector<AllowedClue> read_allowed_clues(std::string_view text,
                                            std::vector<AllowListError>& errors) {
    std::vector<AllowedClue> entries;
    std::set<std::string> seen;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) {
            errors.push_back({number, "the entry has no \"|\" between the clue and its reason"});
            continue;
        }
        AllowedClue entry {std::string(trim(line.substr(0, bar))),
                           std::string(trim(line.substr(bar + 1))), number};
        if (entry.clue.empty() || entry.reason.empty()) {
            errors.push_back({number, entry.clue.empty() ? "the entry names no clue"
                                                         : "the entry gives no reason"});
            continue;
        }
        if (!seen.insert(clue_key(entry.clue)).second) {
            errors.push_back({number, "the clue is listed twice"});
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace cosmo::content_check
