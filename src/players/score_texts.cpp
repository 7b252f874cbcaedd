#include "players/score_texts.h"

namespace cosmo {

std::string signed_text(long long value) {
    if (value < 0) return std::to_string(value);
    return " " + std::to_string(value);
}

std::string summary_caption(int level, std::string_view subject_area_title) {
    std::string caption = " Cosmolark ";
    if (level > 0)
        caption += "          Level " + std::to_string(level);
    else
        caption += "       IQ Game ";
    caption += "          ";
    caption += subject_area_title;
    caption += "         Review Screen";
    return caption;
}

std::string level_title(int level) {
    if (level > 0) return " LEVEL" + signed_text(level);
    return " IQ Game";
}

std::string last_games_text(int shown_count) {
    return "Your last " + signed_text(shown_count) + " Game";
}

std::string rank_games_text(int shown_count) {
    return "For Your Last " + signed_text(shown_count) + " Games";
}

std::string high_scores_text(const std::vector<int>& highest) {
    std::string text = "Your Highest Scores:  ";
    for (int score : highest)
        text += " " + std::to_string(score) + "   ";
    return text;
}

} // namespace cosmo
