#pragma once

#include "class_results/class_records.h"

#include <string>
#include <string_view>

namespace cosmo {

// The first line of the class results in CSV, line end included.
inline constexpr std::string_view results_csv_header =
    "name,level,area,games,first_played,last_played,best,average_last_10,rank\r\n";

// Appends one CSV field (RFC 4180): quoted, with its quotes doubled, when it
// holds a comma, a quote or a line end; as it is otherwise.
void append_csv_field(std::string& out, std::string_view field);

// The class results as CSV: UTF-8 without a byte-order mark, CR LF line ends,
// the header, then one row per pupil, level and area with a game, by name in
// byte order, then level, then area.
std::string results_csv(const ClassRecords& records);

// Writes text to the file at path, replacing what it held. False, with the
// reason in words, when it cannot be written whole.
bool write_text_file(const std::string& path, std::string_view text, std::string& reason);

} // namespace cosmo
