#pragma once

#include <vector>

namespace cosmo {

// What the score summary works out from the scores of one player at one level
// and subject area, given in file order (the game just played is the last).
struct ScoreFigures {
    int count = 0;            // n: how many games
    int best_score = -100;    // the highest score; -100 when there is none
    int last_average = 0;     // average of the last min(n, 10) games; 0 when none
    int previous_average = 0; // with more than ten games: the ten before the latest; else 0
    int shown_count = 0;      // N = min(n, 10), the games the average speaks of
    std::vector<int> highest; // the min(n, 10) highest scores, highest first
};

// sum / count rounded to the nearest integer, halves to the even one, worked
// out exactly in integers (count > 0).
long long divide_half_even(long long sum, long long count);

// The average of scores[first, first + count), rounded half to even; 0 when
// the range is empty or does not lie inside the scores.
int average_of(const std::vector<int>& scores, long long first, long long count);

// Every figure of the summary from the scores in file order.
ScoreFigures score_figures(const std::vector<int>& scores);

} // namespace cosmo
