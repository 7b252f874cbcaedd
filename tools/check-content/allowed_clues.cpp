#include "allowed_clues.h"

#include "bar_list.h"

#include <set>

namespace cosmo::content_check {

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
    for (const BarLine& line : bar_lines(text)) {
        const int number = line.number;
        if (!line.has_bar) {
            errors.push_back({number, "the entry has no \"|\" between the clue and its reason"});
            continue;
        }
        AllowedClue entry {std::string(line.left), std::string(line.right), number};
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
