/*
 * Holds one row of LevelFacts per level, from the IQ test (-1) to game level 7, and answers
 * lookups on it. level_facts maps a level number to its row and falls back to one of two fixed
 * rows outside the table. The other functions scan the rows and take the first that matches the
 * window.
 */
#include "levels/level.h"

namespace cosmo {

namespace {

// Solarez shows three subjects a round, Solartz six: the rounds of an area
// follow from how many subjects it has.
constexpr std::array<int, subject_area_count> solarez_rounds {14, 3, 3, 3, 2, 3};
// Each Solartz count is the Solarez count at twice as many subjects a round; for example, area 0's
// 14 rounds of three become 7 of six.
constexpr std::array<int, subject_area_count> solartz_rounds {7, 2, 2, 2, 1, 2};
constexpr std::array<int, subject_area_count> no_rounds {};

// Rows -1 (IQ test), 0 (study), 1..7.
constexpr std::array<LevelFacts, 9> level_table {{
    {LevelWindow::solar_iq, GameType::none, no_rounds, {0, 0}, RankScale::iq_test},
    {LevelWindow::solarez_study, GameType::none, no_rounds, {0, 0}, RankScale::iq_test},
    {LevelWindow::solarez, GameType::picture_to_name, solarez_rounds, {15, 3}, RankScale::game},
    {LevelWindow::solarez,
     GameType::clue_to_named_picture,
     solarez_rounds,
     {28, 2},
     RankScale::game},
    {LevelWindow::solarez, GameType::clue_to_picture, solarez_rounds, {23, 2}, RankScale::game},
    {LevelWindow::solartz,
     GameType::clue_to_named_picture,
     solartz_rounds,
     {42, 1},
     RankScale::game},
    {LevelWindow::solartz, GameType::clue_to_picture, solartz_rounds, {35, 1}, RankScale::game},
    {LevelWindow::solarez, GameType::clue_pairs, solarez_rounds, {25, 2}, RankScale::game},
    {LevelWindow::solartz, GameType::clue_pairs, solartz_rounds, {90, 0.33}, RankScale::game},
}};

constexpr LevelFacts outside_above {
    LevelWindow::solarez, GameType::none, no_rounds, {0, 0}, RankScale::game};
constexpr LevelFacts outside_below {
    LevelWindow::solarez, GameType::none, no_rounds, {0, 0}, RankScale::iq_test};

} // namespace

const LevelFacts& level_facts(Level level) {
    // The row is number + 1, so Level(-1) is row 0 and Level(7) is row 8. Level(-2) gives -1 and
    // the row below; Level(8) gives 9 and the row above.
    const int row = level.number() + 1;
    if (row < 0) return outside_below;
    if (row >= static_cast<int>(level_table.size())) return outside_above;
    return level_table[static_cast<std::size_t>(row)];
}

bool plays_level(LevelWindow window, Level level) {
    // is_game is tested first, so a number outside 1..7 never counts, even though its fallback row
    // names Solarez.
    return level.is_game() && level_facts(level).window == window;
}

TimeBonusRule time_rule_of(LevelWindow window, GameType game_type) {
    // The first row with the window and the type gives the rule; for example, solartz with
    // clue_pairs finds level 7's {90, 0.33}.
    for (const LevelFacts& facts : level_table)
        if (facts.window == window && facts.game_type == game_type) return facts.time_rule;
    return {0, 0};
}

int rounds_in_area(LevelWindow window, int subject_area) {
    if (subject_area < 0 || subject_area >= subject_area_count) return 0;
    // All rows of a window share one rounds array, so its first row answers. The solar_iq and
    // solarez_study rows hold no_rounds and give 0.
    for (const LevelFacts& facts : level_table)
        if (facts.window == window)
            return facts.rounds_per_area[static_cast<std::size_t>(subject_area)];
    return 0;
}

} // namespace cosmo
