#pragma once

#include "levels/level.h"
#include "platform/translation.h"

#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

// The scale a level ranks on, as the level table gives it: a game level
// (1..7) ranks on the game scale, the IQ test (-1) and the study level on
// the IQ scale (0 to 100).
RankScale scale_for_level(Level level);

inline constexpr int rank_count = 8;

// Rank 0..7 of a score. Scores below -1000 fall outside every band and rank
// at the top, as the scale has always done.
int rank_of(int score, RankScale scale);

// The scores a rank is given for: low..high. Rank 7 takes every score above
// rank 6 (and, as rank_of says, those below -1000, which no band shows).
struct ScoreBand {
    int low;
    int high;
    bool operator==(const ScoreBand&) const = default;
};
ScoreBand rank_band(int rank, RankScale scale);

// "Novice" .. "Einstein"; rank 2 is "Advanced Learner" for games and
// "Master Learner" for the IQ test.
std::string_view rank_name(int rank, RankScale scale);

// The name of rank 0..7 as the ladders show it: rank 2 reads "Master
// Learner" on both scales, whatever rank_name calls it.
std::string_view ladder_name(int rank, RankScale scale);

// The caption of ladder label i (0..7 this game, 8..15 the recent average;
// label 8 + k shows rank k) as it reads for the scale.
std::string_view ladder_caption(int label, RankScale scale);

// A promotion: the recent average rose past the ten games before it into a
// rank of another name. Needs previous_average > 0, so more than ten games.
bool is_promotion(int last_average, int previous_average, RankScale scale);

// The texts of the promotion panel.
std::string congratulations_text(std::string_view first_name, const Translate& tx = english);
std::string old_rank_text(std::string_view rank, const Translate& tx = english);
std::string new_rank_text(std::string_view rank, const Translate& tx = english);

// One change the ladder animation makes to the rank labels of a ladder.
struct LadderChange {
    int rank;
    bool visible;
    bool operator==(const LadderChange&) const = default;
};

// What tick number `tick` (1, 2, ...) does to a ladder whose rank is `rank`:
// while the tick has not passed the rank, a one-label gap climbs from rank 0
// (the label below it shown again); then the label below the rank stays shown
// and the rank itself blinks, hidden on even ticks and shown on odd ones.
std::vector<LadderChange> ladder_tick(int rank, int tick);

// The next value of a tick counter. It stays within 16 bits for a window left
// open for hours, stepping back by two so that the blinking keeps its beat.
int next_tick(int tick);

} // namespace cosmo
