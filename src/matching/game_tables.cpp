#include "matching/game_tables.h"

#include "platform/translation.h"

#include <array>

namespace cosmo {

int game_type_for_level(int level) {
    switch (level) {
    case 1:
        return 3;
    case 2:
    case 4:
        return 1;
    case 3:
    case 5:
        return 2;
    case 6:
    case 7:
        return 5;
    default:
        return 0;
    }
}

bool is_window_b_level(int level) {
    return level == 1 || level == 2 || level == 3 || level == 6;
}

std::string instruction_caption(int game_type) {
    switch (game_type) {
    case 1:
    case 2:
        return text_noop("MatchingWindow", "Match the clue to the picture using the mouse.");
    case 3:
        return text_noop("MatchingWindow", "Match the picture to its name using the mouse.");
    case 5:
        return text_noop("MatchingWindow", "Match the pair of clues that describe each object.");
    default:
        return "";
    }
}

std::string subject_area_title(int subject_area) {
    static const std::array<const char*, 6> titles {
        text_noop("SubjectArea", "All Universe (Everything)"),
        text_noop("SubjectArea", "The Nine Planets"),
        text_noop("SubjectArea", "Asteroids, Meteors, Comets, etc."),
        text_noop("SubjectArea", "Types of Stars - Red Giants, White Dwarfs, etc."),
        text_noop("SubjectArea", "Galaxies, Nebulae, etc."),
        text_noop("SubjectArea", "Other - Gravity, Space Travel, Eclipses, etc.")};
    if (subject_area < 0 || subject_area > 5) return "";
    return titles[static_cast<unsigned>(subject_area)];
}

int rounds_in_area(int subject_area) {
    static const std::array<int, 6> rounds {14, 3, 3, 3, 2, 3};
    if (subject_area < 0 || subject_area > 5) return 0;
    return rounds[static_cast<unsigned>(subject_area)];
}

} // namespace cosmo
