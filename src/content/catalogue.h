#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

// The tables filled from the content catalogue file at start-up. Subjects are
// numbered from 1 (index 0 is unused) and items of a subject from 1.
struct Catalogue {
    int subject_count = 0;
    int category_count = 0;
    std::array<int, 8> category_subject_count {};
    std::array<int, 61> subject_category {};

    // Indexed by subject, sized for 0..60 and grown if a file holds more.
    std::vector<std::string> subject_names = std::vector<std::string>(61);
    std::vector<int> subject_item_count = std::vector<int>(61);
    // Indexed [subject][item].
    std::vector<std::vector<std::string>> item_texts =
        std::vector<std::vector<std::string>>(61, std::vector<std::string>(31));
    std::vector<std::vector<int>> item_number_a =
        std::vector<std::vector<int>>(61, std::vector<int>(31));
    std::vector<std::vector<int>> item_number_b =
        std::vector<std::vector<int>>(61, std::vector<int>(31));
    std::vector<std::string> subject_extra_1 = std::vector<std::string>(61);
    std::vector<std::string> subject_extra_2 = std::vector<std::string>(61);

    // What the file held: header lines and item lines read.
    int subjects_read = 0;
    int item_lines_read = 0;
    // True when the file's last line, which the reader drops, held data: the
    // file has lost its end (a whole catalogue ends with a spare line).
    bool ends_in_data = false;
};

// Fixed subject categories and counts.
void load_category_tables(Catalogue& catalogue);
// Reads "solar4z_numb.txt" from the working folder into the tables. Returns
// false when the file cannot be opened (the tables are then left empty).
bool load_catalogue(Catalogue& catalogue, const std::string& file = "solar4z_numb.txt");

// What makes a loaded catalogue unusable for the game, in words that follow
// "the content file ... is damaged: ", or empty when it can be used: it must
// end with its spare line and hold the fixed number of subjects, each with a
// name and at least one clue.
std::string catalogue_fault(const Catalogue& catalogue);

// Where the subjects and items of a catalogue text were found: 1-based line
// numbers, for tools that report faults by line.
struct CatalogueLines {
    std::vector<int> subject_line;           // [subject]: its header line
    std::vector<std::vector<int>> item_line; // [subject][item]: every item line, extras included
    int item_lines_read = 0;                 // item lines taken in, at most 1000
    bool stopped_at_limit = false;           // true when item lines were left unread
};

// Fills the tables from catalogue text held in memory, by the same rules as
// load_catalogue, and optionally records where everything came from.
void load_catalogue_text(Catalogue& catalogue, std::string_view text,
                         CatalogueLines* lines = nullptr);

} // namespace cosmo
