#include "records/score_averages.h"

#include <algorithm>
#include <functional>

namespace cosmo {

long long divide_half_even(long long sum, long long count) {
    if (count < 0) {
        sum = -sum;
        count = -count;
    }
    // Floor division, so that the remainder is never negative.
    long long quotient = sum / count;
    long long remainder = sum % count;
    if (remainder < 0) {
        quotient -= 1;
        remainder += count;
    }
    long long twice = 2 * remainder;
    if (twice > count) return quotient + 1;
    if (twice < count) return quotient;
    return quotient % 2 == 0 ? quotient : quotient + 1;
}

int average_of(const std::vector<int>& scores, long long first, long long count) {
    const auto size = static_cast<long long>(scores.size());
    if (count <= 0 || first < 0 || first + count > size) return 0;
    long long sum = 0;
    for (long long i = first; i < first + count; ++i)
        sum += scores[static_cast<std::size_t>(i)];
    // The average of int values always fits an int again.
    return static_cast<int>(divide_half_even(sum, count));
}

ScoreFigures score_figures(const std::vector<int>& scores) {
    ScoreFigures f;
    const auto n = static_cast<long long>(scores.size());
    // The count is shown and compared as a small number; a file with more
    // games than an int holds is not something the game can produce.
    f.count = static_cast<int>(std::min<long long>(n, 2147483647));
    f.shown_count = static_cast<int>(std::min<long long>(n, 10));
    // The true highest score, even when every game scored below -100; -100
    // stands only for "no game yet".
    if (n > 0) f.best_score = *std::max_element(scores.begin(), scores.end());
    if (n > 0) f.last_average = average_of(scores, n - f.shown_count, f.shown_count);
    if (n > 10) f.previous_average = average_of(scores, n - 11, 10);

    // Only the ten highest are ever shown, so a partial sort into ten places
    // is enough even for a very long history.
    f.highest.resize(static_cast<std::size_t>(f.shown_count));
    std::partial_sort_copy(scores.begin(), scores.end(), f.highest.begin(), f.highest.end(),
                           std::greater<int> {});
    return f;
}

} // namespace cosmo
