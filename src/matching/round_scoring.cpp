#include "matching/round_scoring.h"

#include "platform/rounding.h"

#include <algorithm>

namespace cosmo {

bool add_right_pair(int& round_score, int& total_score, int time_bonus, const PointScheme& scheme) {
    round_score += scheme.pair_points;
    if (round_score == scheme.perfect_score()) {
        // The earlier pairs already put (pairs - 1) x points into the total.
        round_score = 100 + time_bonus;
        total_score += 100 - scheme.pair_points * (scheme.pairs_per_round - 1) + time_bonus;
        return true;
    }
    total_score += scheme.pair_points;
    return false;
}

void add_wrong_pair(int& round_score, int& total_score, const PointScheme& scheme) {
    round_score -= scheme.pair_points;
    total_score -= scheme.pair_points;
}

void add_bonus_answer(int& round_score, int& total_score) {
    round_score += bonus_answer_points;
    total_score += bonus_answer_points;
}

TimeBonusRule window_b_time_rule(GameType game_type) {
    return time_rule_of(LevelWindow::solarez, game_type);
}

int time_bonus(const TimeBonusRule& rule, double elapsed_seconds, int wrong_tries) {
    if (wrong_tries != 0 || !(elapsed_seconds < rule.limit_seconds)) return 0;
    long long bonus = round_half_even(rule.factor * (rule.limit_seconds - elapsed_seconds));
    return static_cast<int>(std::min<long long>(bonus, time_bonus_cap));
}

int round_percent(int pairs_found, int wrong_tries) {
    int tries = pairs_found + wrong_tries;
    if (tries <= 0) return 100;
    return static_cast<int>(round_half_even(100.0 * pairs_found / tries));
}

int average_score(int total_score, int rounds) {
    if (rounds <= 0) return 0;
    return static_cast<int>(round_half_even(static_cast<double>(total_score) / rounds));
}

} // namespace cosmo
