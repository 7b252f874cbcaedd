#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// How an essay's reading level is measured.
enum class ReadingFormula {
    flesch_kincaid,   // English: a school grade, lower is easier
    fernandez_huerta, // Spanish: a score from 0 to 100 and beyond, higher is easier
};

using WordSet = std::set<std::string, std::less<>>;

// What the checks need to know about the language a content folder is written
// in. Words are lower case, in the content's Windows-1252 bytes.
struct Language {
    std::string code; // "en", "es"
    // The 38 subjects as that language's catalogue spells its header lines.
    std::vector<std::string> subjects;
    // English content is plain ASCII; other languages may use any printable
    // Windows-1252 character.
    bool ascii_only = true;
    // Words of four or more letters that carry no meaning of their own.
    WordSet stop_words;
    // The same for words of three letters (the cross-subject check).
    WordSet short_stop_words;
    // The clue writer's own pointers ("this body", "one of these").
    WordSet pointer_words;
    // Articles a subject's name may start with ("The Moon", "La Luna").
    WordSet articles;
    // Small words inside a name that name nothing ("Nube de Oort").
    WordSet name_fillers;
    // Words of a longer name that do not give its subject away: shared by
    // several names or too common to point anywhere.
    WordSet generic_name_words;
    // The same for the cross-subject check, which also lets colours go.
    WordSet generic_rival_words;
    // A word's plain stem, so that plural and verb forms meet.
    std::string (*stem)(std::string_view word) = nullptr;
    // The forms a word is matched in when a clue is checked for its
    // subject's name: at least the word itself.
    std::vector<std::string> (*forms)(std::string_view word) = nullptr;
    ReadingFormula formula = ReadingFormula::flesch_kincaid;
    // How long an essay may be, in words. The English limits measure how much
    // an essay says; another language says the same in more or fewer words.
    int min_essay_words = 250;
    int max_essay_words = 450;
    // Whether a clue's words are found in its sentence by their stems
    // ("gira" in the clue, "giran" in the sentence) rather than as written:
    // for a language whose words change with gender and number.
    bool clue_words_by_stem = false;
};

const Language& english();
const Language& spanish();
// The language with that code, or nullptr.
const Language* language_for(std::string_view code);
// The language a content folder holds: its name when that is a language's
// code other than English ("data/es" is Spanish), else English (the root).
const Language& language_of_folder(const std::filesystem::path& folder);

// The English stem: plural and verb endings off ("tails" and "tail").
std::string english_stem(std::string_view word);
// The Spanish stem: accents off, then a plural "s" and a final vowel
// ("planetas" and "planeta", "roja" and "rojo", "órbita" and "orbitan" meet
// as "planet", "roj", "orbit").
std::string spanish_stem(std::string_view word);
// The forms of a Spanish word when its plural is undone: accents off, and
// without a final "s" and without a final "es" ("asteroides" gives
// "asteroides", "asteroide", "asteroid"; "neutrones" reaches "neutron").
std::vector<std::string> spanish_forms(std::string_view word);

} // namespace cosmo::content_check
