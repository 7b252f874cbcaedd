/*
 * Reads and appends the player file, whose records hold five fields: name, date, level, subject
 * area and score. Reading goes through for_each_player_record and parse_player_record, and each
 * query reads the whole file again on every call. Writing formats one record and appends it as a
 * line. A failure to create or write the file is reported through warn_once, which uses
 * player_file_warning_shown in the state so that the message appears once per run. Each overload
 * without a path uses player_file_name.
 */
#include "players/player_file.h"

#include "app/program_state.h"
#include "platform/desktop.h"
#include "platform/rounding.h"

#include <unordered_set>

namespace cosmo {

namespace {

constexpr int record_fields = 5;

// A bare number of the 16-bit range; a quoted field is a string, never a number.
std::optional<int> read_int16(const SeqField& field) {
    if (field.quoted) return std::nullopt;
    std::optional<double> value = parse_number(field.text);
    if (!value) return std::nullopt;
    return to_int16(*value);
}

// Tells the player, once per run, that scores cannot be kept; the game goes on.
void warn_once(ProgramState& state, Desktop& desktop) {
    if (state.player_file_warning_shown) return;
    // The flag is set before the box is shown, so later failures in the same run stay silent.
    state.player_file_warning_shown = true;
    MessageBoxRequest request;
    request.prompt = std::string("Cosmolark cannot write its player file \"") + player_file_name +
                     "\" in its folder, so your scores will not be saved. You can go on playing.";
    request.title = "Cosmolark";
    request.buttons = MessageButtons::ok;
    request.icon = MessageIcon::exclamation;
    desktop.message_box(request);
}

} // namespace

// Rejects the double quote, every byte below 0x20 (tab, CR, LF) and 0x7f. Bytes from 0x80 up pass,
// so names written in multi-byte UTF-8 are storable. "Ana\tBell" gives false.
bool is_storable_name(std::string_view name) {
    for (char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool parse_player_record(std::string_view line, PlayerRecord& record) {
    // One spare slot lets split_fields report a sixth field, so a line with more than five fields
    // gets a count other than five and is rejected. record is written only after all three numbers
    // parse, so a rejected line leaves it unchanged.
    SeqField fields[record_fields + 1];
    if (split_fields(line, fields, record_fields + 1) != record_fields) return false;
    auto level = read_int16(fields[2]);
    auto subject = read_int16(fields[3]);
    auto score = read_int16(fields[4]);
    if (!level || !subject || !score) return false;
    record.name = fields[0].text;
    record.date = fields[1].text;
    record.level = *level;
    record.subject = *subject;
    record.score = *score;
    return true;
}

std::vector<std::string> distinct_player_names(std::string_view text) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    std::string_view last;
    bool any = false;
    // Order is that of first appearance. For records A, A, B, A the result is A, B: the second A
    // is skipped by the comparison with last, the fourth by seen.
    for_each_player_record(text, [&](const PlayerRecord& record) {
        // Records of one player usually follow each other: skip the lookup then.
        if (any && record.name == last) return;
        any = true;
        last = record.name;
        if (seen.insert(record.name).second) names.emplace_back(record.name);
    });
    return names;
}

std::string format_player_record(std::string_view name, std::string_view date, int level,
                                 int subject, int score) {
    return format_record({name, date, level, subject, score});
}

void ensure_and_scan_players(ProgramState& state, Desktop& desktop, const std::string& path) {
    // A failure to create the file warns but still tries to read. An unreadable file yields an
    // empty list, and the count always matches the list's size.
    if (!touch_file(path)) warn_once(state, desktop);
    std::optional<std::string> text = read_whole_file(path);
    state.player_names = text ? distinct_player_names(*text) : std::vector<std::string> {};
    state.player_name_count = static_cast<int>(state.player_names.size());
}

void ensure_and_scan_players(ProgramState& state, Desktop& desktop) {
    ensure_and_scan_players(state, desktop, player_file_name);
}

bool append_score_record(ProgramState& state, Desktop& desktop, const std::string& path) {
    // Sign-in refuses such names; a line that would read back as another name
    // or as a damaged record is never written.
    if (!is_storable_name(state.player_name)) return false;
    const std::string line =
        format_player_record(state.player_name, desktop.host().today(), state.current_level,
                             state.current_subject, state.game_score);
    // The date comes from the host's today() at the moment of writing.
    if (append_line(path, line)) return true;
    warn_once(state, desktop);
    return false;
}

bool append_score_record(ProgramState& state, Desktop& desktop) {
    return append_score_record(state, desktop, player_file_name);
}

std::optional<LevelAndSubject> last_level_and_subject(const std::string& name,
                                                      const std::string& path) {
    std::optional<std::string> text = read_whole_file(path);
    if (!text) return std::nullopt;
    std::optional<LevelAndSubject> last;
    for_each_player_record(*text, [&](const PlayerRecord& record) {
        // Later records overwrite earlier ones, so the last matching record in the file wins. The
        // result is nullopt when the file cannot be read or holds no record of this name.
        if (record.name == name) last = LevelAndSubject {record.level, record.subject};
    });
    return last;
}

std::optional<LevelAndSubject> last_level_and_subject(const std::string& name) {
    return last_level_and_subject(name, player_file_name);
}

std::vector<int> scores_for(const std::string& name, int level, int subject,
                            const std::string& path) {
    std::vector<int> scores;
    std::optional<std::string> text = read_whole_file(path);
    // An unreadable file gives an empty list, the same as a player with no matching record.
    if (!text) return scores;
    for_each_player_record(*text, [&](const PlayerRecord& record) {
        if (record.level == level && record.name == name && record.subject == subject)
            scores.push_back(record.score);
    });
    return scores;
}

std::vector<int> scores_for(const std::string& name, int level, int subject) {
    return scores_for(name, level, subject, player_file_name);
}

} // namespace cosmo
