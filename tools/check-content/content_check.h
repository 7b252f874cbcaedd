#pragma once

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// The 38 subjects in the order the game's category tables fix.
inline constexpr std::array<const char*, 38> subject_order = {
    "Gravity",        "Asteroids",    "Comets",        "Meteors",          "Mercury",
    "The Moon",       "Venus",        "Earth",         "Solar Eclipse",    "Lunar Eclipse",
    "Space Travel",   "Mars",         "Jupiter",       "Saturn",           "Uranus",
    "Neptune",        "Pluto",        "Telescopes",    "The Big Bang",     "Meteorites",
    "Halley's Comet", "Kuiper Belt",  "Oort Cloud",    "The Sun",          "Red Dwarf",
    "Blue Giant",     "Red Giant",    "White Dwarf",   "Supernova",        "Neutron Star",
    "Black Hole",     "Binary Star",  "The Milky Way", "Andromeda Galaxy", "Elliptical Galaxy",
    "Orion Nebula",   "Star Cluster", "Quasar",
};

inline constexpr const char* catalogue_file = "solar4z_numb.txt";

// One fault, with the file it is in and its 1-based line (0: the whole file).
struct Fault {
    std::string file;
    int line = 0;
    std::string message;
};
// "file:line: message".
std::string describe(const Fault& fault);

// Every fault of the content folder: the catalogue's shape, every clue
// against the sentence it points to, every essay against its limits.
std::vector<Fault> check_content(const std::filesystem::path& folder);

// Prints subject n's essay cut into numbered paragraphs and sentences, each
// clue beside the sentence it points to, then the subject's faults. False
// when n is no subject.
bool show_subject(const std::filesystem::path& folder, int subject, std::ostream& out);

// Lower-case runs of letters.
std::vector<std::string> words_of(std::string_view text);
// The words of four or more letters that carry meaning (stop words left out).
std::vector<std::string> content_words(std::string_view text);
// Words a clue of this subject must not hold: a one-word name (without "The")
// and its singular; of a longer name, every word but the generic ones.
std::vector<std::string> forbidden_words(std::string_view subject_name);

} // namespace cosmo::content_check
