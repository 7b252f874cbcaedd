#pragma once

#include <string>

namespace cosmo {

// The per-level and per-area facts that the matching windows look up.

// The kind of board a game level plays. The program-wide variable keeps it
// as its number.
enum class GameType {
    none = 0,
    clue_to_named_picture = 1, // a clue to a picture with its name
    clue_to_picture = 2,       // a clue to a picture without its name
    picture_to_name = 3,
    clue_pairs = 5, // a clue to a clue, then the name
};

// The kind of board of a game level: 1 -> 3 (picture to name), 2 -> 1
// (picture with name to clue), 3 -> 2 (picture to clue), 4 -> 1, 5 -> 2,
// 6 -> 5 and 7 -> 5 (clue to clue, then name). Other levels have none: 0.
int game_type_for_level(int level);

// True for the levels played in window B (1, 2, 3 and 6).
bool is_window_b_level(int level);

// The instruction shown over a new game's first board, by game type, in
// English; shown through tx("MatchingWindow", ...).
std::string instruction_caption(int game_type);

// The title of a subject area 0..5 as the Subject menu names it ("" outside),
// in English; shown through tx("SubjectArea", ...).
std::string subject_area_title(int subject_area);

// Rounds that window B announces for a subject area 0..5 (0 outside).
int rounds_in_area(int subject_area);

} // namespace cosmo
