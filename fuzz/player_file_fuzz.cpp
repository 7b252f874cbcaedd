// Feeds arbitrary bytes to the player-file readers and compares them with a
// plain reading of the record rules, line by line and field by field: the
// fast paths must accept exactly the records the rules accept, and a record
// written back must read the same.

#include "platform/rounding.h"
#include "platform/seqfile.h"
#include "records/player_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Record {
    std::string name;
    std::string date;
    int level;
    int subject;
    int score;
    bool operator==(const Record&) const = default;
};

std::optional<int> number(const cosmo::SeqField& field) {
    if (field.quoted) return std::nullopt;
    auto value = cosmo::parse_number(field.text);
    return value ? cosmo::to_int16(*value) : std::nullopt;
}

std::vector<Record> by_the_rules(std::string_view text) {
    std::vector<Record> records;
    // A UTF-8 byte-order mark at the start is no part of the first name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    cosmo::SeqReader reader(text);
    while (!reader.eof()) {
        std::string_view line = reader.read_line();
        cosmo::SeqField f[6];
        if (cosmo::split_fields(line, f, 6) != 5) continue;
        auto level = number(f[2]);
        auto subject = number(f[3]);
        auto score = number(f[4]);
        if (level && subject && score)
            records.push_back(
                {std::string(f[0].text), std::string(f[1].text), *level, *subject, *score});
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Record> expected = by_the_rules(text);

    std::vector<Record> read;
    cosmo::for_each_player_record(text, [&](const cosmo::PlayerRecord& r) {
        read.push_back({std::string(r.name), std::string(r.date), r.level, r.subject, r.score});
    });
    if (read != expected) std::abort();

    std::vector<std::string> names;
    for (const Record& r : expected) {
        bool seen = false;
        for (const std::string& n : names)
            seen = seen || n == r.name;
        if (!seen) names.push_back(r.name);
    }
    if (cosmo::distinct_player_names(text) != names) std::abort();

    // The records of one player, as scores_for and sign-in pick them.
    if (!expected.empty()) {
        const std::string& who = expected.back().name;
        std::vector<int> mine;
        for (const Record& r : expected)
            if (r.name == who) mine.push_back(r.score);
        std::vector<int> got;
        cosmo::for_each_player_record_of(
            text, [&](std::string_view n) { return n == who; },
            [&](const cosmo::PlayerRecord& r) { got.push_back(r.score); });
        if (got != mine) std::abort();
    }

    // Whatever a storable name is, its record reads back the same.
    for (const Record& r : expected) {
        if (!cosmo::is_storable_name(r.name) || !cosmo::is_storable_name(r.date)) continue;
        std::string line = cosmo::format_player_record(r.name, r.date, r.level, r.subject, r.score);
        line.resize(line.size() - 2);
        cosmo::PlayerRecord back;
        if (!cosmo::parse_player_record(line, back)) std::abort();
        if (back.name != r.name || back.date != r.date || back.level != r.level ||
            back.subject != r.subject || back.score != r.score)
            std::abort();
    }
    return 0;
}
