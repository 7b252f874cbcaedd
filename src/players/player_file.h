#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

class Desktop;
struct ProgramState;

inline constexpr const char* player_file_name = "cosmolark.txt";

// Creates the player file when missing and fills player_names and
// player_name_count with the distinct names in order of first appearance.
void ensure_and_scan_players(ProgramState& state, Desktop& desktop);

// Appends one record: player_name, today's date, current_level,
// current_subject, game_score. When the file cannot be written the player is
// told once per run and false is returned; the game goes on.
bool append_score_record(ProgramState& state, Desktop& desktop);

struct LevelAndSubject {
    int level = 0;
    int subject = 0;
};
// Level and subject area of the last record of this player, if any.
std::optional<LevelAndSubject> last_level_and_subject(const std::string& name);

// Scores of every record of this player, level and subject area, in file order.
std::vector<int> scores_for(const std::string& name, int level, int subject);

// False for names the record syntax cannot hold (a double quote, a control
// character such as a line break).
bool is_storable_name(std::string_view name);

} // namespace cosmo
