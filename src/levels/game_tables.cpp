#include "levels/game_tables.h"

#include <array>

namespace cosmo {

GameType game_type_for_level(Level level) {
    return level_facts(level).game_type;
}

bool is_solarez_level(Level level) {
    return plays_level(LevelWindow::solarez, level);
}

std::string instruction_caption(GameType game_type) {
    switch (game_type) {
    case GameType::clue_to_named_picture:
    case GameType::clue_to_picture:
        return "Match the clue to the picture using the mouse.";
    case GameType::picture_to_name:
        return "Match the picture to its name using the mouse.";
    case GameType::clue_pairs:
        return "Match the pair of clues that describe each object.";
    case GameType::none:
        break;
    }
    return "";
}

std::string subject_area_title(int subject_area) {
    static const std::array<const char*, subject_area_count> titles {
        "All Universe (Everything)",        "The Nine Planets",
        "Asteroids, Meteors, Comets, etc.", "Types of Stars - Red Giants, White Dwarfs, etc.",
        "Galaxies, Nebulae, etc.",          "Other - Gravity, Space Travel, Eclipses, etc."};
    if (subject_area < 0 || subject_area >= subject_area_count) return "";
    return titles[static_cast<unsigned>(subject_area)];
}

int rounds_in_area(int subject_area) {
    return rounds_in_area(LevelWindow::solarez, subject_area);
}

} // namespace cosmo
