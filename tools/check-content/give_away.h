#pragma once

#include "language.h"

#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// A phrase that only ever stands for one subject, so that a clue holding it
// is matched by spotting the phrase: "our home galaxy" for the Milky Way.
struct StandIn {
    std::string subject; // as the subject list spells it: "The Milky Way"
    std::string phrase;
    int line = 0;
};

// A line of the stand-in table that is not an entry.
struct StandInError {
    int line = 0;
    std::string message;
};

// The stand-in table: one entry a line, "Subject | phrase". Empty lines and
// lines starting with "#" are skipped. A line without "|", with an empty side,
// naming no subject of `subjects`, or listing a phrase twice for a subject (as
// the language's stems go: "gemelo" and "gemela" are one) is an error.
std::vector<StandIn> read_stand_ins(std::string_view text, const std::vector<std::string>& subjects,
                                    std::vector<StandInError>& errors,
                                    const Language& language = english());

// What in `text` gives away the subject `subject_name`: the first word that
// names it (as forbidden_words gives them) or the first of its stand-in
// phrases the text holds, its words in a row and plurals counting ("eclipses"
// holds "eclipse"). Empty when nothing does. The result reads "the word
// \"lunar\"" or "the stand-in \"our home galaxy\"".
std::string give_away(std::string_view text, std::string_view subject_name,
                      const std::vector<StandIn>& stand_ins, const Language& language = english());

} // namespace cosmo::content_check
