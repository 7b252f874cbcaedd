/*
 * Turns one pupil's games into summary figures, either per level and subject area or as one
 * filtered row of the class table. area_figures groups the games in a map keyed by level then
 * area. For each key it collects the scores in file order and the earliest and latest readable
 * date. pupil_row first passes each game through GameFilter::accepts, then buckets the accepted
 * scores by their position in shown_levels. Both hand each bucket to summarise, which takes the
 * best score and last average from score_figures and ranks that average on the level's scale.
 */
#include "class_results/pupil_figures.h"

#include "records/ranks.h"
#include "records/score_averages.h"

#include <algorithm>
#include <map>
#include <utility>

namespace cosmo {

namespace {

// Scores and date span of one level and area; first and last stay 0 until a game with a non-zero
// date arrives.
struct Gathered {
    std::vector<int> scores; // in file order
    int first = 0;
    int last = 0;
};

void gather(Gathered& into, const ClassGame& game) {
    into.scores.push_back(game.score);
    // An undated game adds its score but leaves the span alone, so an area whose games all lack a
    // date keeps first and last at 0.
    if (game.date == 0) return;
    // first == 0 means no date seen yet; e.g. dates 20240310 then 20240105 leave first 20240105
    // and last 20240310.
    if (into.first == 0 || game.date < into.first) into.first = game.date;
    into.last = std::max(into.last, game.date);
}

// The summary's own figures and rank of the scores of one level.
void summarise(int level, const std::vector<int>& scores, int& best, int& average,
               std::string_view& name) {
    const ScoreFigures figures = score_figures(scores);
    const RankScale scale = scale_for_level(level);
    best = figures.best_score;
    average = figures.last_average;
    name = rank_name(rank_of(average, scale), scale);
}

} // namespace

std::vector<AreaFigures> area_figures(const PupilGames& pupil) {
    // std::map keeps its keys ordered by level then area, which gives the output its order;
    // operator[] makes an empty Gathered the first time a key is seen.
    std::map<std::pair<int, int>, Gathered> by_area;
    for (const ClassGame& game : pupil.games)
        gather(by_area[{game.level, game.area}], game);
    std::vector<AreaFigures> out;
    out.reserve(by_area.size());
    for (const auto& [key, gathered] : by_area) {
        AreaFigures f;
        f.level = key.first;
        f.area = key.second;
        f.games = static_cast<int>(gathered.scores.size());
        f.first_played = gathered.first;
        f.last_played = gathered.last;
        summarise(f.level, gathered.scores, f.best, f.average_last_10, f.rank_name);
        // The rank is worked out from the same average and scale that summarise used for
        // rank_name, so the number and the name agree.
        f.rank = rank_of(f.average_last_10, scale_for_level(f.level));
        out.push_back(f);
    }
    return out;
}

bool GameFilter::accepts(const ClassGame& game) const {
    if (!any_area && game.area != area) return false;
    if (from == 0 && to == 0) return true;
    // Once either bound is set, a game without a date cannot be placed and is dropped.
    if (game.date == 0) return false;
    // Both bounds are inclusive; e.g. from 20240101 with to 0 drops a game on 20231231 and keeps
    // one on 20240101.
    return (from == 0 || game.date >= from) && (to == 0 || game.date <= to);
}

PupilRow pupil_row(const PupilGames& pupil, const GameFilter& filter) {
    PupilRow row;
    std::array<std::vector<int>, shown_levels.size()> scores;
    for (const ClassGame& game : pupil.games) {
        if (!filter.accepts(game)) continue;
        ++row.games;
        // Count and last date cover every accepted game, levels outside shown_levels included; an
        // undated game never raises the max above its 0.
        row.last_played = std::max(row.last_played, game.date);
        const auto at = std::find(shown_levels.begin(), shown_levels.end(), game.level);
        if (at != shown_levels.end())
            scores[static_cast<std::size_t>(at - shown_levels.begin())].push_back(game.score);
    }
    for (std::size_t i = 0; i < shown_levels.size(); ++i) {
        LevelFigures& level = row.levels[i];
        level.games = static_cast<int>(scores[i].size());
        // A level without games keeps zero figures and an empty rank name, which the row reads as
        // not played.
        if (level.games > 0)
            summarise(shown_levels[i], scores[i], level.best, level.average_last_10,
                      level.rank_name);
    }
    return row;
}

} // namespace cosmo
