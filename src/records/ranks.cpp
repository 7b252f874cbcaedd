/*
 * Turns scores into ranks 0..7 on the game or IQ scale using fixed band tables, and builds the
 * rank names, ladder captions, promotion texts and ladder animation steps from those ranks.
 * rank_of and rank_band read the same band arrays, so a changed band changes both the ranking and
 * the bands a chart draws. ladder_name takes its names from the recent-average ladder's captions,
 * so editing a caption also renames the rank on the chart. ladder_tick and next_tick together
 * drive a ladder's blinking label over successive timer ticks.
 */
#include "records/ranks.h"

#include <array>

namespace cosmo {

namespace {

// Inclusive on both ends; the bands of a scale follow each other without gaps or overlap.
struct Band {
    int low;
    int high;
};

// Score bands of ranks 0..6; whatever lies outside them is rank 7.
constexpr std::array<Band, 7> game_bands {
    {{-1000, 79}, {80, 89}, {90, 99}, {100, 109}, {110, 114}, {115, 119}, {120, 122}}};
constexpr std::array<Band, 7> iq_bands {
    {{-1000, 19}, {20, 39}, {40, 59}, {60, 69}, {70, 79}, {80, 89}, {90, 98}}};

// Differs from iq_names only at rank 2.
constexpr std::array<std::string_view, rank_count> game_names {
    text_noop("Ranks", "Novice"),           text_noop("Ranks", "Learner"),
    text_noop("Ranks", "Advanced Learner"), text_noop("Ranks", "Junior Scientist"),
    text_noop("Ranks", "Scientist"),        text_noop("Ranks", "Master Scientist"),
    text_noop("Ranks", "Rocket Scientist"), text_noop("Ranks", "Einstein")};
constexpr std::array<std::string_view, rank_count> iq_names {
    text_noop("Ranks", "Novice"),           text_noop("Ranks", "Learner"),
    text_noop("Ranks", "Master Learner"),   text_noop("Ranks", "Junior Scientist"),
    text_noop("Ranks", "Scientist"),        text_noop("Ranks", "Master Scientist"),
    text_noop("Ranks", "Rocket Scientist"), text_noop("Ranks", "Einstein")};

// The ladders as designed; the two differ in the blanks of ranks 0 and 6.
// Translated where they are shown, in the context "Ranks".
constexpr std::array<std::string_view, 2 * rank_count> design_captions {
    text_noop("Ranks", "  0   Novice"),
    text_noop("Ranks", "  80   Learner"),
    text_noop("Ranks", "  90   Master Learner"),
    text_noop("Ranks", "  100   Junior Scientist"),
    text_noop("Ranks", "  110   Scientist"),
    text_noop("Ranks", "  115   Master Scientist"),
    text_noop("Ranks", "  120    Rocket Scientist"),
    text_noop("Ranks", "  123   Einstein"),
    text_noop("Ranks", " 0   Novice"),
    text_noop("Ranks", "  80   Learner"),
    text_noop("Ranks", "  90   Master Learner"),
    text_noop("Ranks", "  100   Junior Scientist"),
    text_noop("Ranks", "  110   Scientist"),
    text_noop("Ranks", "  115   Master Scientist"),
    text_noop("Ranks", "  120   Rocket Scientist"),
    text_noop("Ranks", "  123   Einstein")};

// Ranks 1..7 of both ladders for the IQ test (rank 0 keeps its caption).
constexpr std::array<std::string_view, rank_count> iq_captions {
    "",
    text_noop("Ranks", " 20 Learner"),
    text_noop("Ranks", " 40 Master Learner"),
    text_noop("Ranks", "  60 Junior Scientist"),
    text_noop("Ranks", "  70 Scientist"),
    text_noop("Ranks", "  80 Master Scientist"),
    text_noop("Ranks", "  90 Rocket Scientist"),
    text_noop("Ranks", "  98 Einstein")};

} // namespace

RankScale scale_for_level(Level level) {
    return level_facts(level).rank_scale;
}

// The first band that holds the score wins; game score 117 falls in 115..119 and gives rank 5.
// Scores matching no band, such as 123 and above or below -1000, fall through to rank 7.
int rank_of(int score, RankScale scale) {
    const auto& bands = scale == RankScale::game ? game_bands : iq_bands;
    for (std::size_t k = 0; k < bands.size(); ++k)
        if (score >= bands[k].low && score <= bands[k].high) return static_cast<int>(k);
    return rank_count - 1;
}

ScoreBand rank_band(int rank, RankScale scale) {
    const auto& bands = scale == RankScale::game ? game_bands : iq_bands;
    // Negative ranks read as rank 0; ranks from 7 up all get the open top band.
    if (rank < 0) rank = 0;
    if (rank < static_cast<int>(bands.size())) {
        const Band& b = bands[static_cast<std::size_t>(rank)];
        return {b.low, b.high};
    }
    // The top band starts one above rank 6's high (123 on the game scale, 99 on the IQ scale) and
    // ends at the 16-bit maximum.
    return {bands.back().high + 1, 32767};
}

std::string_view rank_name(int rank, RankScale scale) {
    if (rank < 0 || rank >= rank_count) return {};
    const auto& names = scale == RankScale::game ? game_names : iq_names;
    return names[static_cast<std::size_t>(rank)];
}

std::string_view ladder_caption(int label, RankScale scale) {
    if (label < 0 || label >= 2 * rank_count) return {};
    int rank = label % rank_count;
    // On the IQ scale both ladders use iq_captions for ranks 1..7; label 9 gives rank 1, " 20
    // Learner". Rank 0 keeps its design caption.
    if (scale == RankScale::iq_test && rank > 0) return iq_captions[static_cast<std::size_t>(rank)];
    return design_captions[static_cast<std::size_t>(label)];
}

std::string_view ladder_name(int rank, RankScale scale) {
    if (rank < 0 || rank >= rank_count) return {};
    // The caption of the recent-average ladder without its score.
    std::string_view caption = ladder_caption(rank_count + rank, scale);
    // Skips the leading spaces and digits of the score; "  90   Master Learner" yields "Master
    // Learner". A caption made only of those characters yields an empty name.
    const std::size_t name = caption.find_first_not_of(" 0123456789");
    return name == std::string_view::npos ? std::string_view {} : caption.substr(name);
}

// Rank names are compared, so a rise within one rank is no promotion.
bool is_promotion(int last_average, int previous_average, RankScale scale) {
    return previous_average > 0 && last_average > previous_average &&
           rank_name(rank_of(last_average, scale), scale) !=
               rank_name(rank_of(previous_average, scale), scale);
}

std::string congratulations_text(std::string_view first_name, const Translate& tx) {
    return fill(tx("ShowScoresForm", "Congratulations, %1!!!!"), {first_name});
}

std::string old_rank_text(std::string_view rank, const Translate& tx) {
    return fill(tx("ShowScoresForm", "Your old rank was %1."), {rank});
}

std::string new_rank_text(std::string_view rank, const Translate& tx) {
    return fill(tx("ShowScoresForm", "Your new rank is %1."), {rank});
}

// Worked for rank 3: tick 1 hides label 0; tick 2 hides 1 and shows 0; tick 3 hides 2 and shows 1;
// tick 4 shows 2 and hides 3; tick 5 shows 3 again, and so on. Rank 0 only blinks.
std::vector<LadderChange> ladder_tick(int rank, int tick) {
    std::vector<LadderChange> changes;
    if (tick < 1) return changes; // the counter starts at 0 and ticks from 1
    if (tick <= rank) {
        changes.push_back({tick - 1, false});
        if (tick > 1) changes.push_back({tick - 2, true});
        return changes;
    }
    if (rank > 0) changes.push_back({rank - 1, true});
    changes.push_back({rank, tick % 2 != 0});
    return changes;
}

int next_tick(int tick) {
    // At 32767 it alternates between 32766 and 32767, so odd and even ticks still alternate.
    return tick < 32767 ? tick + 1 : tick - 1;
}

} // namespace cosmo
