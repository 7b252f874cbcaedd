#pragma once

#include "class_results/class_records.h"

#include <array>
#include <string_view>
#include <vector>

namespace cosmo {

// What the score summary would show for one pupil at one level and subject
// area: best score, the average of the last ten games in file order (halves
// to even) and the rank of that average on the level's scale.
struct AreaFigures {
    int level = 0;
    int area = 0;
    int games = 0;
    int first_played = 0; // yyyymmdd, 0 when no game has a readable date
    int last_played = 0;
    int best = 0;
    int average_last_10 = 0;
    int rank = 0;
    std::string_view rank_name;
};

// One entry per level and area with a game, by level then area.
std::vector<AreaFigures> area_figures(const PupilGames& pupil);

// The levels a pupil's row shows: the game levels 1 to 7, then the IQ test.
inline constexpr std::array<int, 8> shown_levels {1, 2, 3, 4, 5, 6, 7, -1};

// A level's figures in a pupil's row (games == 0: not played).
struct LevelFigures {
    int games = 0;
    int best = 0;
    int average_last_10 = 0;
    std::string_view rank_name;
};

// Which games a pupil's row speaks of: those played from..to (yyyymmdd, 0 for
// no bound; games without a readable date pass only when both are 0) and in
// one subject area, or in every area when any_area is true.
struct GameFilter {
    int from = 0;
    int to = 0;
    bool any_area = true;
    int area = 0;
    bool accepts(const ClassGame& game) const;
};

// One row of the class table.
struct PupilRow {
    int games = 0;
    int last_played = 0;
    std::array<LevelFigures, shown_levels.size()> levels {};
};

PupilRow pupil_row(const PupilGames& pupil, const GameFilter& filter);

} // namespace cosmo
