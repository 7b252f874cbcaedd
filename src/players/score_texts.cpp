#include "players/score_texts.h"

#include "session/game_caption.h"

namespace cosmo {

std::string signed_text(long long value) {
    std::string text = value < 0 ? "" : " ";
    text += std::to_string(value);
    return text;
}

std::string summary_caption(Level level, std::string_view subject_area_title, const Translate& tx) {
    std::string caption =
        level.number() > 0
            ? level_caption(level, subject_area_title, tx)
            : game_caption(tx("ShowScoresForm", "       IQ Game           "), subject_area_title);
    caption += tx("ShowScoresForm", "         Review Screen");
    return caption;
}

std::string level_title(Level level, const Translate& tx) {
    if (level.number() <= 0) return tx("ShowScoresForm", " IQ Game");
    return fill(tx("ShowScoresForm", " LEVEL%1"), {signed_text(level.number())});
}

std::string last_games_text(int shown_count, const Translate& tx) {
    return fill(tx("ShowScoresForm", "Your last %1 Game"), {signed_text(shown_count)});
}

std::string rank_games_text(int shown_count, const Translate& tx) {
    return fill(tx("ShowScoresForm", "For Your Last %1 Games"), {signed_text(shown_count)});
}

std::string high_scores_text(const std::vector<int>& highest, const Translate& tx) {
    std::string scores;
    for (int score : highest) {
        scores += ' ';
        scores += std::to_string(score);
        scores += "   ";
    }
    return fill(tx("ShowScoresForm", "Your Highest Scores:  %1"), {scores});
}

} // namespace cosmo
