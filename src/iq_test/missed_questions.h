#pragma once

#include "content/missed_question.h"

#include <string>

namespace cosmo {

struct Catalogue;

// A question answered wrongly: clue `clue` of right_subject, answered with
// the card named chosen_name. Reads the right subject's essay for the clue's
// sentence.
MissedQuestion missed_question(const Catalogue& catalogue, const std::string& language,
                               int question, int right_subject, int clue,
                               const std::string& chosen_name);

} // namespace cosmo
