#include "solartz/solartz_rules.h"

namespace cosmo {

TimeBonusRule window_a_time_rule(GameType game_type) {
    return time_rule_of(LevelWindow::solartz, game_type);
}

int window_a_rounds_in_area(int subject_area) {
    return rounds_in_area(LevelWindow::solartz, subject_area);
}

bool is_window_a_level(Level level) {
    return plays_level(LevelWindow::solartz, level);
}

} // namespace cosmo
