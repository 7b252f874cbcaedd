#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

// What each subject's picture shows, in words a screen reader speaks to a
// child who cannot see it. A description never names its subject, so a
// picture card read aloud gives nothing away.
//
// The file holds one record per subject in the game's sequential-file syntax:
// the subject's number and its description in double quotes,
//   14,"A pale gold planet with wide flat rings."
// A translation keeps the numbers and translates the quoted texts.
inline constexpr const char* picture_descriptions_file = "picture_descriptions.txt";

struct PictureDescriptions {
    // Indexed by subject; "" where the file gives none.
    std::vector<std::string> text;
    // [subject]: the 1-based line of its record, 0 for none.
    std::vector<int> line;
    // Lines that are no record "number,"text"": their 1-based numbers.
    std::vector<int> bad_lines;

    const std::string& of(int subject) const;
};

// Reads descriptions from text held in memory; a record whose number is no
// subject from 1 to 60 or whose text is empty counts as a bad line, and a
// later record for the same subject replaces an earlier one.
PictureDescriptions read_picture_descriptions(std::string_view text);
// Reads the file from the working folder; a missing file gives no descriptions.
PictureDescriptions load_picture_descriptions(const std::string& file = picture_descriptions_file);

} // namespace cosmo
