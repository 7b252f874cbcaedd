#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

// One game of a pupil as the player file holds it. The date is a number
// yyyymmdd (20261214), 0 when the record's date cannot be read.
struct ClassGame {
    int date = 0;
    int level = 0;
    int area = 0;
    int score = 0;
};

// Every game of one pupil, in file order.
struct PupilGames {
    std::string name;
    std::vector<ClassGame> games;
};

// A whole player file read for the teacher: the pupils in byte order of their
// names, and how many lines could not be read (they are left out).
struct ClassRecords {
    std::vector<PupilGames> pupils;
    std::size_t damaged_lines = 0;
    std::size_t games = 0;
};

// The records of a player file's text.
ClassRecords class_records_of(std::string_view text);

// Reads the player file at path, never writing it; nothing when it cannot be
// read. A symbolic link or anything but a plain file is refused, as the game
// refuses it.
std::optional<ClassRecords> read_class_records(const std::string& path);

// The record's date "mm-dd-yyyy" as yyyymmdd, or 0 when it is not such a date.
int date_number(std::string_view date);

// yyyymmdd as "YYYY-MM-DD"; "" for 0.
std::string iso_date(int date);

} // namespace cosmo
