#include "players/score_texts.h"

#include "session/game_caption.h"

namespace cosmo {

std::string signed_text(long long value) {
    std::string text = value < 0 ? "" : " ";
    text += std::to_string(value);
    return text;
}

std::string summary_caption(Level level, std::string_view subject_area_title) {
    std::string caption = level.number() > 0
                              ? level_caption(level, subject_area_title)
                              : game_caption("       IQ Game           ", subject_area_title);
    caption += "         Review Screen";
    return caption;
}

std::string level_title(Level level) {
    if (level.number() <= 0) return " IQ Game";
    std::string text = " LEVEL";
    text += signed_text(level.number());
    return text;
}

std::string last_games_text(int shown_count) {
    std::string text = "Your last ";
    text += signed_text(shown_count);
    text += " Game";
    return text;
}

std::string rank_games_text(int shown_count) {
    std::string text = "For Your Last ";
    text += signed_text(shown_count);
    text += " Games";
    return text;
}

std::string high_scores_text(const std::vector<int>& highest) {
    std::string text = "Your Highest Scores:  ";
    for (int score : highest) {
        text += ' ';
        text += std::to_string(score);
        text += "   ";
    }
    return text;
}

} // namespace cosmo
