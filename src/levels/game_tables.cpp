/*
 * Answers a game window's questions about a level or a subject area from the level table, or from
 * small fixed lists for the texts. The texts come back in English, marked by text_noop with the
 * context that tx uses later to translate them.
 */
#include "levels/game_tables.h"

#include "platform/translation.h"

#include <array>

namespace cosmo {

GameType game_type_for_level(Level level) {
    return level_facts(level).game_type;
}

bool is_solarez_level(Level level) {
    return plays_level(LevelWindow::solarez, level);
}

std::string instruction_caption(GameType game_type) {
    if (game_type == GameType::none) return "";
    if (game_type == GameType::picture_to_name)
        return text_noop("MatchingWindow", "Match the picture to its name using the mouse.");
    if (game_type == GameType::clue_pairs)
        return text_noop("MatchingWindow", "Match the pair of clues that describe each object.");
    // Every other game type, clue_to_named_picture and clue_to_picture, gets the clue-to-picture
    // instruction.
    return text_noop("MatchingWindow", "Match the clue to the picture using the mouse.");
}

std::string subject_area_title(int subject_area) {
    static const std::array<const char*, subject_area_count> titles {
        text_noop("SubjectArea", "All Universe (Everything)"),
        text_noop("SubjectArea", "The Nine Planets"),
        text_noop("SubjectArea", "Asteroids, Meteors, Comets, etc."),
        text_noop("SubjectArea", "Types of Stars - Red Giants, White Dwarfs, etc."),
        text_noop("SubjectArea", "Galaxies, Nebulae, etc."),
        text_noop("SubjectArea", "Other - Gravity, Space Travel, Eclipses, etc.")};
    // Checked before indexing, because titles holds exactly subject_area_count entries; -1 or 6
    // give "".
    if (subject_area < 0 || subject_area >= subject_area_count) return "";
    return titles[static_cast<unsigned>(subject_area)];
}

int rounds_in_area(int subject_area) {
    // Calls the two-argument overload with Solarez's window, not itself.
    return rounds_in_area(LevelWindow::solarez, subject_area);
}

} // namespace cosmo
