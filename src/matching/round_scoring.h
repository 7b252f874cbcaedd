#pragma once

#include "levels/level.h"

namespace cosmo {

// Points of a matching window. A round holds pairs_per_round pairs; each right
// pair (or right name) earns pair_points, each wrong one costs as much. The
// right pair that completes the round without a wrong try turns the round
// score into 100 + the time bonus instead.
struct PointScheme {
    int pair_points;
    int pairs_per_round;
    int perfect_score() const { return pair_points * pairs_per_round; }
};

// Solarez: three pairs of 33 points.
inline constexpr PointScheme three_pair_points {33, 3};

// Points for a right answer to the bonus question.
inline constexpr int bonus_answer_points = 5;

// A right pair or name: adds to both scores. Returns true when it completed a
// perfect round, which banks the time bonus (round score 100 + bonus, and the
// total gets what brings the round's share to the same amount).
bool add_right_pair(int& round_score, int& total_score, int time_bonus, const PointScheme& scheme);
// A wrong pair or name: both scores fall; they may become negative.
void add_wrong_pair(int& round_score, int& total_score, const PointScheme& scheme);
void add_bonus_answer(int& round_score, int& total_score);

// The time bonus of a board (TimeBonusRule): factor x (limit - elapsed)
// seconds, rounded half to even and capped, while no wrong try has been made
// and the limit has not passed; 0 otherwise.
inline constexpr int time_bonus_cap = 20;

// Solarez's rule by game type, from the level table (1: 28 s x 2, 2: 23 s x 2,
// 3: 15 s x 3, 5: 25 s x 2); other types earn nothing.
TimeBonusRule window_b_time_rule(GameType game_type);
int time_bonus(const TimeBonusRule& rule, double elapsed_seconds, int wrong_tries);

// 100 x pairs / (pairs + wrong tries), rounded; 100 when nothing was tried.
int round_percent(int pairs_found, int wrong_tries);

// total / rounds rounded half to even: the average shown from round 2 on and
// the game score recorded at the end (0 when no round was played).
int average_score(int total_score, int rounds);

} // namespace cosmo
