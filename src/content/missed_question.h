#pragma once

#include <string>

namespace cosmo {

// One question of the IQ test answered wrongly, as the review of mistakes
// shows it after the test.
struct MissedQuestion {
    int question = 0; // 1..20
    std::string clue;
    std::string chosen_name; // the player's answer
    int right_subject = 0;
    std::string right_name;
    std::string right_picture;
    // The essay's sentence the clue comes from, without its leading blank;
    // "" when the essay or the sentence cannot be found.
    std::string sentence;
    bool operator==(const MissedQuestion&) const = default;
};

} // namespace cosmo
