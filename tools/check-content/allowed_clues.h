#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// One entry of the allow-list: a clue the cross-subject check lists although a
// reader finds it points at one subject only, and why.
struct AllowedClue {
    std::string clue;
    std::string reason;
    int line = 0;
};

// A line of the allow-list that is not an entry.
struct AllowListError {
    int line = 0;
    std::string message;
};

// The allow-list text: one entry a line, "clue | reason", the clue as the
// catalogue holds it (";" and "," both stand for a comma). Empty lines and
// lines starting with "#" are skipped. A line without "|", with an empty
// clue or reason, or with a clue listed before is an error.
std::vector<AllowedClue> read_allowed_clues(std::string_view text,
                                            std::vector<AllowListError>& errors);

// The form clues are matched in: lower case, ";" as ",", blanks trimmed and
// runs of blanks made one.
std::string clue_key(std::string_view clue);

} // namespace cosmo::content_check
