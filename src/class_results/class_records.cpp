#include "class_results/class_records.h"

#include "platform/seqfile.h"
#include "records/player_file.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace cosmo {

namespace {

bool two_digits(std::string_view text, std::size_t at, int& value) {
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

} // namespace

int date_number(std::string_view date) {
    int month = 0;
    int day = 0;
    int century = 0;
    int year = 0;
    if (date.size() != 10 || date[2] != '-' || date[5] != '-' || !two_digits(date, 0, month) ||
        !two_digits(date, 3, day) || !two_digits(date, 6, century) || !two_digits(date, 8, year))
        return 0;
    if (month < 1 || month > 12 || day < 1 || day > 31) return 0;
    return ((century * 100 + year) * 100 + month) * 100 + day;
}

std::string iso_date(int date) {
    if (date <= 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
    return text;
}

ClassRecords class_records_of(std::string_view text) {
    ClassRecords records;
    // Names are looked up as views into the text; records of one pupil often
    // follow each other, so the last one is tried first.
    std::unordered_map<std::string_view, std::size_t> index;
    std::string_view last_name;
    std::size_t last = 0;
    bool any = false;
    records.damaged_lines = for_each_player_record_counted(text, [&](const PlayerRecord& r) {
        if (!any || r.name != last_name) {
            auto [at, added] = index.try_emplace(r.name, records.pupils.size());
            if (added) records.pupils.push_back({std::string {r.name}, {}});
            last = at->second;
            last_name = r.name;
            any = true;
        }
        records.pupils[last].games.push_back({date_number(r.date), r.level, r.subject, r.score});
        ++records.games;
    });
    std::sort(records.pupils.begin(), records.pupils.end(),
              [](const PupilGames& a, const PupilGames& b) { return a.name < b.name; });
    return records;
}

std::optional<ClassRecords> read_class_records(const std::string& path) {
    std::optional<FileText> file = hold_whole_file(path);
    if (!file) return std::nullopt;
    return class_records_of(file->text());
}

} // namespace cosmo
