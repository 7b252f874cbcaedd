#pragma once

#include "levels/level.h"

#include <string>

namespace cosmo {

// The per-level and per-area facts that the game windows look up, read from
// the level table.

// The kind of board of a level: 1 -> picture to name, 2 and 4 -> clue to a
// picture with its name, 3 and 5 -> clue to a picture, 6 and 7 -> clue to
// clue, then name. Other levels have none.
GameType game_type_for_level(Level level);

// True for the levels that Solarez plays (1, 2, 3 and 6).
bool is_solarez_level(Level level);

// The instruction shown over a new game's first board, by game type, in
// English; shown through tx("MatchingWindow", ...).
std::string instruction_caption(GameType game_type);

// The title of a subject area 0..5 as the Subject menu names it ("" outside),
// in English; shown through tx("SubjectArea", ...).
std::string subject_area_title(int subject_area);

// Rounds that Solarez announces for a subject area 0..5 (0 outside).
int rounds_in_area(int subject_area);

} // namespace cosmo
