#pragma once

#include "platform/seqfile.h"

#include <cstddef>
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

// False for names the record syntax cannot hold (a double quote, a control
// character such as a line break).
bool is_storable_name(std::string_view name);

// The same operations on a player file at another path (tests and tools).
void ensure_and_scan_players(ProgramState& state, Desktop& desktop, const std::string& path);
bool append_score_record(ProgramState& state, Desktop& desktop, const std::string& path);

// Level and subject area of the last record of this player in the player file at path, if any.
std::optional<LevelAndSubject> last_level_and_subject(const std::string& name,
                                                      const std::string& path);
// Scores of every record of this player, level and subject area, in file order.
std::vector<int> scores_for(const std::string& name, int level, int subject,
                            const std::string& path);

// One record of the player file; the texts are views into the file's text.
struct PlayerRecord {
    std::string_view name;
    std::string_view date;
    int level = 0;
    int subject = 0;
    int score = 0;
};

// Reads one line (without its line end) as a record. False for an empty line
// and for a damaged one: not exactly five fields, a string where a number
// belongs, or a number outside the 16-bit range. Fractions round half to even.
bool parse_player_record(std::string_view line, PlayerRecord& record);

// Cuts text into lines (CR LF, CR or LF) and calls visit(const PlayerRecord&)
// for every sound record in file order; damaged lines are passed over. A
// UTF-8 byte-order mark that an editor put at the start is not part of the
// first line.
template <typename Visit> void for_each_player_record(std::string_view text, Visit&& visit);

// The distinct names of the sound records in order of first appearance.
std::vector<std::string> distinct_player_names(std::string_view text);

// One line in the record syntax, CR LF included.
std::string format_player_record(std::string_view name, std::string_view date, int level,
                                 int subject, int score);

// Reads the line that starts at pos; sound tells whether it held a record.
// Returns the start of the next line.
std::size_t read_player_record(std::string_view text, std::size_t pos, PlayerRecord& record,
                               bool& sound);

// The name of a line written by the game, found without reading the rest of
// the line; false for any other shape of line. When it is found, it is the
// name a sound record of that line has.
bool peek_player_name(std::string_view text, std::size_t pos, std::string_view& name);

// The length of the UTF-8 byte-order mark at the start of text: 3 or 0.
inline std::size_t byte_order_mark_length(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

template <typename Visit> void for_each_player_record(std::string_view text, Visit&& visit) {
    for_each_player_record_of(
        text, [](std::string_view) { return true; }, visit);
}

// As for_each_player_record, for the records whose name wanted(name) accepts;
// lines of other names are passed over without being read further. wanted
// may be asked twice about one line and must give the same answer both times.
template <typename Wanted, typename Visit>
void for_each_player_record_from(std::string_view text, std::size_t pos, Wanted&& wanted,
                                 Visit&& visit);

template <typename Wanted, typename Visit>
void for_each_player_record_of(std::string_view text, Wanted&& wanted, Visit&& visit) {
    for_each_player_record_from(text, byte_order_mark_length(text), wanted, visit);
}

// As for_each_player_record, and returns how many lines could not be read:
// damaged lines count, empty lines (an editor's last line) do not.
template <typename Visit>
std::size_t for_each_player_record_counted(std::string_view text, Visit&& visit) {
    std::size_t damaged = 0;
    PlayerRecord record;
    for (std::size_t pos = byte_order_mark_length(text); pos < text.size();) {
        bool sound = false;
        const std::size_t next = read_player_record(text, pos, record, sound);
        if (sound)
            visit(record);
        else if (text[pos] != '\r' && text[pos] != '\n')
            ++damaged;
        pos = next;
    }
    return damaged;
}

// As for_each_player_record_of, from pos on (a piece of a file read in pieces).
template <typename Wanted, typename Visit>
void for_each_player_record_from(std::string_view text, std::size_t pos, Wanted&& wanted,
                                 Visit&& visit) {
    PlayerRecord record;
    for (; pos < text.size();) {
        std::string_view name;
        if (peek_player_name(text, pos, name) && !wanted(name)) {
            std::size_t next = 0;
            find_line_end(text, pos, next);
            pos = next;
            continue;
        }
        bool sound = false;
        pos = read_player_record(text, pos, record, sound);
        if (sound && wanted(record.name)) visit(record);
    }
}

} // namespace cosmo
