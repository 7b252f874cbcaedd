#pragma once

#include "platform/chart.h"
#include "records/ranks.h"

#include <string>
#include <vector>

namespace cosmo {

// What the progress chart shows of one player at one level and subject area:
// every score in the order played, their average, and the rank bands of the
// score summary's scale over the range the chart covers, named as the
// summary's ladders name them.
struct ProgressChart {
    std::vector<int> scores;
    bool has_average = false;
    int average = 0; // of every score, rounded half to even
    int low = 0;     // the range shown, foot to top
    int high = 0;
    std::vector<ChartBand> bands; // ranks 0..7 cut to the range, lowest first
};

// The chart of scores given in the order played, on the scale of the level.
ProgressChart progress_chart(std::vector<int> scores, RankScale scale);

// Colour of rank k's band: cool for the first ranks, warm for the highest.
int rank_band_color(int rank);

// Puts a progress chart on a chart control.
void show_progress_chart(Chart& chart, const ProgressChart& progress);

} // namespace cosmo
