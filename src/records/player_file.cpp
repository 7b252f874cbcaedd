#include "records/player_file.h"

#include "platform/class_file.h"
#include "platform/desktop.h"
#include "platform/rounding.h"
#include "session/program_state.h"

#include <cstdint>
#include <deque>
#include <iterator>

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

// The set of names met so far while scanning, as views into the file's text:
// open addressing over a power-of-two table with a short FNV-1a hash, which
// costs far less per look-up than the general hash table.
class NameSet {
  public:
    bool contains(std::string_view name) const { return slots_[find(name, hash(name))].used; }
    void insert(std::string_view name) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const std::uint64_t h = hash(name);
        Slot& slot = slots_[find(name, h)];
        if (slot.used) return;
        slot = Slot {name, h, true};
        ++count_;
    }

  private:
    struct Slot {
        std::string_view name;
        std::uint64_t hash = 0;
        bool used = false;
    };

    static std::uint64_t hash(std::string_view name) {
        std::uint64_t h = 14695981039346656037ull;
        for (char c : name)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h ^ (h >> 29);
    }
    std::size_t find(std::string_view name, std::uint64_t h) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.used || (slot.hash == h && slot.name == name)) return i;
        }
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot {});
        for (const Slot& slot : old)
            if (slot.used) slots_[find(slot.name, slot.hash)] = slot;
    }

    std::vector<Slot> slots_ = std::vector<Slot>(64);
    std::size_t count_ = 0;
};

// A quoted string at p that closes before the line ends; p is moved past it.
bool take_quoted(const char*& p, const char* end, std::string_view& text) {
    if (p == end || *p != '"') return false;
    const char* start = ++p;
    while (p != end && *p != '"' && *p != '\r' && *p != '\n')
        ++p;
    if (p == end || *p != '"') return false;
    text = std::string_view(start, static_cast<std::size_t>(p - start));
    ++p;
    return true;
}

// A comma, then a whole number of the 16-bit range in at most five digits,
// followed by a comma or the end of the line.
bool take_int16(const char*& p, const char* end, int& value) {
    if (p == end || *p != ',') return false;
    ++p;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    const char* digits = p;
    int n = 0;
    while (p != end && *p >= '0' && *p <= '9' && p - digits < 5)
        n = n * 10 + (*p++ - '0');
    if (p == digits || (p != end && *p != ',' && *p != '\r' && *p != '\n')) return false;
    if (n > (negative ? 32768 : 32767)) return false;
    value = negative ? -n : n;
    return true;
}

// Reads a line as the game writes it ("name","date",level,area,score) straight
// from the text, without first looking for the line end or splitting fields.
// Returns the start of the next line, or npos for any other shape of line;
// the general parser gives the same record for every line this one takes.
std::size_t take_written_record(std::string_view text, std::size_t pos, PlayerRecord& record) {
    const char* p = text.data() + pos;
    const char* end = text.data() + text.size();
    std::string_view name;
    std::string_view date;
    int level = 0;
    int subject = 0;
    int score = 0;
    if (!take_quoted(p, end, name) || p == end || *p++ != ',' || !take_quoted(p, end, date) ||
        !take_int16(p, end, level) || !take_int16(p, end, subject) || !take_int16(p, end, score) ||
        (p != end && *p == ','))
        return std::string_view::npos;
    record = PlayerRecord {name, date, level, subject, score};
    if (p != end && *p == '\r') ++p;
    if (p != end && *p == '\n') ++p;
    return static_cast<std::size_t>(p - text.data());
}

// Why a game was not saved, short enough for one line of the score summary.
std::string unsaved_reason(FileFault fault) {
    switch (fault) {
    case FileFault::symbolic_link:
        return text_noop("PlayerFile", "the player file is a symbolic link");
    case FileFault::folder:
        return text_noop("PlayerFile", "a folder stands where the player file belongs");
    case FileFault::pipe:
    case FileFault::device:
        return text_noop("PlayerFile", "the player file is not a plain file");
    case FileFault::no_permission:
        return text_noop("PlayerFile", "you are not allowed to change the player file");
    case FileFault::no_room:
        return text_noop("PlayerFile",
                         "the disk is full or the player file has reached its size limit");
    case FileFault::none:
    case FileFault::cannot_open:
        return text_noop("PlayerFile", "the player file cannot be created or opened");
    case FileFault::write_failed:
        break;
    }
    return text_noop("PlayerFile", "writing to the player file failed");
}

// The reason, with what the teacher can do where a shared file's owner or
// group keeps this pupil out.
std::string why_not_writable(const Desktop& desktop, const std::string& path, FileFault fault) {
    if (fault == FileFault::no_permission) {
        std::string refusal = append_refusal(path);
        if (!refusal.empty()) return refusal;
    }
    return desktop.tx("FileProblems", fault_text(fault).c_str());
}

// Tells the player, once per run, that scores cannot be kept and why; the
// game goes on.
void warn_once(ProgramState& state, Desktop& desktop, const std::string& path, FileFault fault) {
    if (state.player_file_warning_shown) return;
    state.player_file_warning_shown = true;
    MessageBoxRequest request;
    request.prompt = fill(desktop.tx("PlayerFile", "Cosmolark cannot write its player file \"%1\": "
                                                   "%2. Your scores will not be saved. You can go "
                                                   "on playing."),
                          {path, why_not_writable(desktop, path, fault)});
    request.title = "Cosmolark";
    request.buttons = MessageButtons::ok;
    request.icon = MessageIcon::exclamation;
    desktop.message_box(request);
}

} // namespace

bool is_storable_name(std::string_view name) {
    for (char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool peek_player_name(std::string_view text, std::size_t pos, std::string_view& name) {
    const char* p = text.data() + pos;
    return pos < text.size() && take_quoted(p, text.data() + text.size(), name);
}

std::size_t read_player_record(std::string_view text, std::size_t pos, PlayerRecord& record,
                               bool& sound) {
    std::size_t next = take_written_record(text, pos, record);
    if (next != std::string_view::npos) {
        sound = true;
        return next;
    }
    const std::size_t line_end = find_line_end(text, pos, next);
    sound = parse_player_record(text.substr(pos, line_end - pos), record);
    return next;
}

bool parse_player_record(std::string_view line, PlayerRecord& record) {
    std::size_t next = take_written_record(line, 0, record);
    if (next == line.size()) return true;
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

namespace {

// The start-up scan over one or more pieces of the file: the distinct names
// in order of first appearance.
class NameScan {
  public:
    void scan(std::string_view text, std::size_t pos) {
        // Only a line with a name not seen before needs to be read whole:
        // whether a line of a known name is sound changes nothing. Records of
        // one player usually follow each other, so the last name is checked
        // before the set.
        auto is_new = [&](std::string_view name) {
            if (any_ && name == last_) return false;
            if (!seen_.contains(name)) return true;
            any_ = true;
            last_.assign(name);
            return false;
        };
        for_each_player_record_from(text, pos, is_new, [&](const PlayerRecord& record) {
            // The set keeps views of the names held here, which never move.
            seen_.insert(names_.emplace_back(record.name));
        });
    }
    std::vector<std::string> names() {
        return std::vector<std::string>(std::make_move_iterator(names_.begin()),
                                        std::make_move_iterator(names_.end()));
    }

  private:
    std::deque<std::string> names_;
    NameSet seen_;
    std::string last_;
    bool any_ = false;
};

// Calls the records of the player file at path in pieces, as
// for_each_player_record_of does for text in memory. False when the file
// cannot be read.
template <typename Wanted, typename Visit>
bool for_each_file_record_of(const std::string& path, Wanted&& wanted, Visit&& visit) {
    return read_line_pieces(path, [&](std::string_view piece, bool first) {
        for_each_player_record_from(piece, first ? byte_order_mark_length(piece) : 0, wanted,
                                    visit);
    });
}

} // namespace

std::vector<std::string> distinct_player_names(std::string_view text) {
    NameScan scan;
    scan.scan(text, byte_order_mark_length(text));
    return scan.names();
}

std::string format_player_record(std::string_view name, std::string_view date, int level,
                                 int subject, int score) {
    return format_record({name, date, level, subject, score});
}

void ensure_and_scan_players(ProgramState& state, Desktop& desktop, const std::string& path) {
    FileFault fault = FileFault::none;
    state.player_file_problem.clear();
    if (!touch_file(path, &fault)) {
        state.player_file_problem =
            path.empty()
                ? desktop.tx("PlayerFile", "Scores cannot be saved: no folder for them was found.")
                : fill(desktop.tx("PlayerFile", "Scores cannot be saved in the player file: %1."),
                       {why_not_writable(desktop, path, fault)});
        warn_once(state, desktop, path, fault);
    }
    NameScan scan;
    read_line_pieces(path, [&](std::string_view piece, bool first) {
        scan.scan(piece, first ? byte_order_mark_length(piece) : 0);
    });
    state.player_names = scan.names();
    state.player_name_count = static_cast<int>(state.player_names.size());
}

void ensure_and_scan_players(ProgramState& state, Desktop& desktop) {
    ensure_and_scan_players(state, desktop, state.player_file);
}

bool append_score_record(ProgramState& state, Desktop& desktop, const std::string& path) {
    state.unsaved_game_reason.clear();
    // Sign-in refuses such names; a line that would read back as another name
    // or as a damaged record is never written.
    if (!is_storable_name(state.player_name)) {
        state.unsaved_game_reason =
            desktop.tx("PlayerFile", "the player file cannot hold a name with a quotation mark");
        return false;
    }
    if (path.empty()) {
        state.unsaved_game_reason = desktop.tx("PlayerFile", "no folder for your scores was found");
        return false;
    }
    const std::string line =
        format_player_record(state.player_name, desktop.host().today(),
                             state.current_level.number(), state.current_subject, state.game_score);
    FileFault fault = FileFault::none;
    if (append_line(path, line, &fault)) return true;
    state.unsaved_game_reason = desktop.tx("PlayerFile", unsaved_reason(fault).c_str());
    warn_once(state, desktop, path, fault);
    return false;
}

bool append_score_record(ProgramState& state, Desktop& desktop) {
    return append_score_record(state, desktop, state.player_file);
}

std::optional<LevelAndSubject> last_level_and_subject(const std::string& name,
                                                      const std::string& path) {
    std::optional<LevelAndSubject> last;
    auto is_player = [&](std::string_view n) { return n == name; };
    for_each_file_record_of(path, is_player, [&](const PlayerRecord& record) {
        last = LevelAndSubject {record.level, record.subject};
    });
    return last;
}

std::vector<int> scores_for(const std::string& name, int level, int subject,
                            const std::string& path) {
    std::vector<int> scores;
    auto is_player = [&](std::string_view n) { return n == name; };
    for_each_file_record_of(path, is_player, [&](const PlayerRecord& record) {
        if (record.level == level && record.subject == subject) scores.push_back(record.score);
    });
    return scores;
}

} // namespace cosmo
