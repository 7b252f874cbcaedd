#pragma once

#include "cross_subject.h"
#include "language.h"
#include "reading_level.h"

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cosmo::content_check {

// The 38 subjects in the order the game's category tables fix, as the English
// catalogue spells them (other languages: Language::subjects).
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

// The reading limits: no essay above grade 9, the median of the 38 at most
// 7.5, no sentence of 30 words or more.
inline constexpr double max_essay_grade = 9.0;
inline constexpr double max_median_grade = 7.5;
inline constexpr int max_sentence_words = 29;
// The same limits on the Fernandez-Huerta scale, whose table reads 60 to 70
// ("normal") as grades 8 to 9 and 70 to 80 ("fairly easy") as about grade 7:
// no essay below 60, the median at least 70. Higher is easier.
inline constexpr double min_essay_fernandez_huerta = 60.0;
inline constexpr double min_median_fernandez_huerta = 70.0;

// Whether a figure of the formula passes the limit for one essay, and for the
// median.
bool essay_reads_easily(ReadingFormula formula, double score);
bool median_reads_easily(ReadingFormula formula, double score);

// Which check found a fault: the shape and meaning of the content, the
// reading level of the essays, or a clue that fits another subject.
enum class FaultKind { content, reading, cross_subject };

// One fault, with the file it is in and its 1-based line (0: the whole file).
struct Fault {
    std::string file;
    int line = 0;
    std::string message;
    FaultKind kind = FaultKind::content;
};
// "file:line: message".
std::string describe(const Fault& fault);

struct CheckOptions {
    // The language the folder is written in; nullptr: the folder's name says
    // it ("es" is Spanish, any other name English).
    const Language* language = nullptr;
    // Where a language folder's missing files are taken from; empty: the
    // folder above it, where the English content is.
    std::filesystem::path fallback_folder;
    // The allow-list of clues the cross-subject check lists but a reader
    // judged unambiguous; empty: no allow-list.
    std::filesystem::path allowed_clues;
    // The table of phrases that stand only for one subject ("our home
    // galaxy"), which no clue or bonus question of that subject may hold;
    // empty: no table.
    std::filesystem::path stand_ins;
    // Pairs (example, kind) of subjects where the first is a single example
    // of the second: Halley's Comet is one of the comets, so whatever a clue
    // says of comets in general is true of it too.
    std::vector<std::pair<int, int>> single_examples = {{21, 3}};
};

// An ambiguous clue and, when the allow-list names it, the reason given there.
struct ListedClue {
    AmbiguousClue clue;
    std::string allowed_because; // empty: not allowed
};

// Everything the checks found in a content folder.
struct ContentReport {
    std::vector<Fault> faults;
    std::vector<ReadingLevel> levels; // [subject - 1]; words 0 for a missing essay
    std::vector<bool> fell_back;      // [subject - 1]: the essay is the English one
    ReadingFormula formula = ReadingFormula::flesch_kincaid;
    double median_grade = 0; // of the formula's figures of the folder's own essays
    std::vector<ListedClue> ambiguous;
    std::vector<std::string> subject_names; // as the catalogue's language spells them
};

// Every fault of the content folder: the catalogue's shape, every clue
// against the sentence it points to, every essay against its limits, the
// essays' reading level and the clues that fit another subject.
std::vector<Fault> check_content(const std::filesystem::path& folder,
                                 const CheckOptions& options = {});
ContentReport check_content_report(const std::filesystem::path& folder,
                                   const CheckOptions& options = {});

// Each essay's grade, words, sentences and longest sentence, then the median.
void print_grades(const ContentReport& report, std::ostream& out);
// Each ambiguous clue: its subject, line and text, the rival subject, both
// scores and the words they share, and the allow-list's reason if any.
void print_ambiguous(const ContentReport& report, std::ostream& out);

// Prints subject n's essay cut into numbered paragraphs and sentences, each
// clue beside the sentence it points to, then the subject's faults. False
// when n is no subject.
bool show_subject(const std::filesystem::path& folder, int subject, std::ostream& out,
                  const CheckOptions& options = {});

// Lower-case runs of letters (Windows-1252 letters included).
std::vector<std::string> words_of(std::string_view text);
// The words of four or more letters that carry meaning (stop words left out).
std::vector<std::string> content_words(std::string_view text, const Language& language = english());
// Words a clue of this subject must not hold: a one-word name (without its
// article) and, in English, its singular; of a longer name, every word but
// the generic ones and the small filler words ("de"). Spanish matches them
// in every form Language::forms gives, so singulars need not be listed.
std::vector<std::string> forbidden_words(std::string_view subject_name,
                                         const Language& language = english());

} // namespace cosmo::content_check
