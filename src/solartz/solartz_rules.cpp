#include "solartz/solartz_rules.h"

#include <array>

namespace cosmo {

TimeBonusRule window_a_time_rule(int game_type) {
    switch (game_type) {
    case 1:
        return {42, 1};
    case 2:
        return {35, 1};
    case 5:
        return {90, 0.33};
    default:
        return {0, 0};
    }
}

int window_a_rounds_in_area(int subject_area) {
    static const std::array<int, 6> rounds {7, 2, 2, 2, 1, 2};
    if (subject_area < 0 || subject_area > 5) return 0;
    return rounds[static_cast<unsigned>(subject_area)];
}

bool is_window_a_level(int level) {
    return level == 4 || level == 5 || level == 7;
}

} // namespace cosmo
