#include "records/progress_chart.h"

#include "records/score_averages.h"

#include <algorithm>
#include <array>

namespace cosmo {

namespace {

// The range a scale covers before any score widens it: a game's ranks end
// at 123, the IQ test's at 100 points.
struct Range {
    int low;
    int high;
};
constexpr Range game_range {0, 130};
constexpr Range iq_range {0, 100};
// Scores outside the range widen it to the next multiple of this.
constexpr int range_step = 10;

int floor_to_step(int v) {
    return v >= 0 ? v / range_step * range_step
                  : -((-v + range_step - 1) / range_step) * range_step;
}
int ceil_to_step(int v) {
    return -floor_to_step(-v);
}

constexpr std::array<int, rank_count> band_colors {
    rgb(38, 42, 92),  rgb(34, 62, 122),  rgb(28, 92, 132), rgb(26, 110, 104),
    rgb(52, 116, 56), rgb(112, 112, 36), rgb(138, 86, 30), rgb(150, 46, 60)};

} // namespace

int rank_band_color(int rank) {
    return band_colors[static_cast<std::size_t>(std::clamp(rank, 0, rank_count - 1))];
}

ProgressChart progress_chart(std::vector<int> scores, RankScale scale) {
    ProgressChart chart;
    const Range base = scale == RankScale::game ? game_range : iq_range;
    chart.low = base.low;
    chart.high = base.high;
    if (!scores.empty()) {
        const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
        chart.low = std::min(chart.low, floor_to_step(*lowest));
        chart.high = std::max(chart.high, ceil_to_step(*highest));
        long long sum = 0;
        for (int s : scores)
            sum += s;
        chart.average =
            static_cast<int>(divide_half_even(sum, static_cast<long long>(scores.size())));
        chart.has_average = true;
    }
    for (int k = 0; k < rank_count; ++k) {
        ScoreBand band = rank_band(k, scale);
        // The bands carry the names the summary's ladders show.
        // The lowest band reaches down and the highest up to the chart's edges.
        if (k == 0) band.low = chart.low;
        band.low = std::max(band.low, chart.low);
        band.high = std::min(band.high, chart.high);
        if (k == rank_count - 1) band.high = chart.high;
        if (band.low > band.high) continue;
        chart.bands.push_back(
            {band.low, band.high, rank_band_color(k), std::string {ladder_name(k, scale)}});
    }
    chart.scores = std::move(scores);
    return chart;
}

void show_progress_chart(Chart& chart, const ProgressChart& progress) {
    chart.set_range(progress.low, progress.high);
    chart.set_bands(progress.bands);
    chart.set_points(progress.scores);
    if (progress.has_average)
        chart.set_level(progress.average);
    else
        chart.clear_level();
}

} // namespace cosmo
