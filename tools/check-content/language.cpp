/*
 * Builds the record of each supported language once, picks a record by code or by the last name of
 * a content folder, and supplies the stem and form functions that the records point at. Spanish
 * word lists are written here in UTF-8 and pass through words_1252, so they compare equal with the
 * Windows-1252 bytes the content holds. English lists are plain ASCII and are stored as written.
 * english() and spanish() hand back the same object on every call, so the pointers that
 * language_for returns can be compared by address, as a caller comparing with &spanish() expects.
 */
#include "language.h"

#include "content_check.h"

#include "latin_text.h"

#include <array>

namespace cosmo::content_check {

namespace {

// Words written here in UTF-8, kept in the content's Windows-1252.
WordSet words_1252(std::initializer_list<const char*> words) {
    // utf8_to_windows_1252 is called without its ok flag, so a word holding a character the code
    // page lacks would come back unchanged, in its UTF-8 bytes.
    WordSet out;
    for (const char* w : words)
        out.insert(utf8_to_windows_1252(w));
    return out;
}

// English gives each name word one form, the word itself, while Spanish also adds the word with
// its plural undone.
std::vector<std::string> exact_form(std::string_view word) {
    return {std::string(word)};
}

// Only unaccented vowels count here: spanish_forms calls this on a word that is already folded, so
// its accented vowels have become these.
bool is_plain_vowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

Language make_english() {
    Language l;
    l.code = "en";
    l.subjects.assign(subject_order.begin(), subject_order.end());
    l.ascii_only = true;
    l.stop_words = {
        "about", "after", "also",    "among", "another", "around", "because", "been",    "before",
        "being", "both",  "called",  "could", "does",    "done",   "each",    "even",    "every",
        "from",  "have",  "here",    "into",  "itself",  "just",   "kind",    "known",   "like",
        "made",  "make",  "makes",   "many",  "more",    "most",   "much",    "once",    "only",
        "onto",  "other", "over",    "same",  "should",  "some",   "still",   "such",    "than",
        "that",  "their", "them",    "then",  "there",   "these",  "they",    "thing",   "things",
        "this",  "those", "through", "type",  "until",   "upon",   "very",    "were",    "what",
        "when",  "where", "which",   "while", "will",    "with",   "within",  "without", "would",
        "your",
    };
    l.short_stop_words = {
        "ago", "all", "and", "any", "are", "but", "can", "did", "few", "for", "get", "got", "had",
        "has", "her", "him", "his", "how", "its", "let", "lot", "may", "not", "now", "off", "one",
        "our", "own", "per", "she", "the", "too", "use", "was", "way", "who", "why", "yet", "you",
    };
    l.pointer_words = {
        "bodies", "body",  "found",  "kind", "object", "objects", "often", "part",
        "parts",  "place", "places", "seen", "sort",   "usually", "world", "worlds",
    };
    l.articles = {"the"};
    // "Blue" and "white" are not generic for the give-away check: each names
    // one kind of star only, so "blue-white" in a Blue Giant clue spells out
    // half its name.
    l.generic_name_words = {"comet", "star", "galaxy", "eclipse", "space", "red", "big", "way"};
    // The rival set is the name set plus "the", "blue" and "white".
    l.generic_rival_words = {"the", "comet", "star",  "galaxy", "eclipse", "space",
                             "red", "blue",  "white", "big",    "way"};
    l.stem = english_stem;
    l.forms = exact_form;
    l.formula = ReadingFormula::flesch_kincaid;
    return l;
}

Language make_spanish() {
    Language l;
    l.code = "es";
    // Each name is converted before it is stored, so subjects holds the Windows-1252 spelling
    // rather than UTF-8.
    for (const char* name : {
             "Gravedad",
             "Asteroides",
             "Cometas",
             "Meteoros",
             "Mercurio",
             "La Luna",
             "Venus",
             "La Tierra",
             "Eclipse solar",
             "Eclipse lunar",
             "Viajes espaciales",
             "Marte",
             "Júpiter",
             "Saturno",
             "Urano",
             "Neptuno",
             "Plutón",
             "Telescopios",
             "El Big Bang",
             "Meteoritos",
             "Cometa Halley",
             "Cinturón de Kuiper",
             "Nube de Oort",
             "El Sol",
             "Enana roja",
             "Gigante azul",
             "Gigante roja",
             "Enana blanca",
             "Supernova",
             "Estrella de neutrones",
             "Agujero negro",
             "Estrella binaria",
             "La Vía Láctea",
             "Galaxia de Andrómeda",
             "Galaxia elíptica",
             "Nebulosa de Orión",
             "Cúmulo estelar",
             "Cuásar",
         })
        l.subjects.push_back(utf8_to_windows_1252(name));
    l.ascii_only = false;
    l.stop_words = words_1252({
        "ahora",   "algo",     "alguna",   "algunas", "alguno",  "algunos", "allí",   "ante",
        "antes",   "aquel",    "aquella",  "aquí",    "así",     "aunque",  "cada",   "casi",
        "como",    "cómo",     "cual",     "cuál",    "cuales",  "cuando",  "cuándo", "cuanto",
        "desde",   "después",  "donde",    "dónde",   "durante", "ella",    "ellas",  "ellos",
        "entre",   "eran",     "esas",     "esos",    "esta",    "está",    "estaba", "están",
        "estas",   "este",     "esto",     "estos",   "fueron",  "había",   "hace",   "hacen",
        "hacia",   "hasta",    "llama",    "llaman",  "llamada", "llamado", "luego",  "mientras",
        "misma",   "mismo",    "mucha",    "muchas",  "mucho",   "muchos",  "nada",   "nuestra",
        "nuestro", "nuestras", "nuestros", "otra",    "otras",   "otro",    "otros",  "para",
        "pero",    "poco",     "pocos",    "porque",  "puede",   "pueden",  "sobre",  "sido",
        "siempre", "según",    "sino",     "solo",    "sólo",    "suele",   "suelen", "también",
        "tanto",   "tiene",    "tienen",   "toda",    "todas",   "todavía", "todo",   "todos",
        "tras",    "unas",     "unos",     "veces",   "vez",     "cosa",    "cosas",  "tipo",
        "tipos",   "menos",    "demás",    "bien",    "hay",     "haber",   "eres",   "somos",
    });
    l.short_stop_words = words_1252({
        "que", "qué", "los", "las", "del", "una", "uno", "con", "por", "sus", "son", "muy", "más",
        "mas", "hay", "fue", "era", "ese", "esa", "les", "nos", "sin", "han", "así", "ser", "tan",
        "ver", "sea", "ésa", "aún", "ahí", "tus", "mis", "dos", "él",  "ya",  "vez",
    });
    l.pointer_words = words_1252({
        "cuerpo",
        "cuerpos",
        "objeto",
        "objetos",
        "lugar",
        "lugares",
        "parte",
        "partes",
        "visto",
        "vista",
        "vistos",
        "mundo",
        "mundos",
        "clase",
        "especie",
        "suele",
        "suelen",
        "menudo",
    });
    l.articles = words_1252({"la", "el", "los", "las"});
    l.name_fillers = words_1252({"de"});
    // Shared by several names ("estrella", "enana", "gigante", "roja") or too
    // common to point anywhere ("espaciales", "big", "vía", "estelar" as "space",
    // "big", "way", "star" are in English).
    l.generic_name_words = words_1252({"cometa", "estrella", "galaxia", "eclipse", "espaciales",
                                       "enana", "gigante", "roja", "big", "vía", "estelar"});
    // Copying first makes the rival set a superset of the name set. The loop then adds the
    // articles, the filler "de" and the colours "azul" and "blanca".
    l.generic_rival_words = l.generic_name_words;
    for (const std::string& w : words_1252({"la", "el", "los", "las", "de", "azul", "blanca"}))
        l.generic_rival_words.insert(w);
    l.stem = spanish_stem;
    l.forms = spanish_forms;
    l.formula = ReadingFormula::fernandez_huerta;
    // A faithful Spanish essay runs 1.10 times the English words over the 38
    // essays and up to 1.17 times for one: the English limits scaled so.
    l.min_essay_words = 275;
    l.max_essay_words = 525;
    l.clue_words_by_stem = true;
    return l;
}

} // namespace

// The record is built on the first call and kept for the rest of the run. C++ runs that first
// initialisation once, even when several threads call at the same time.
const Language& english() {
    static const Language language = make_english();
    return language;
}

// Built lazily, like english(), so a run that never asks for Spanish never converts its word
// lists.
const Language& spanish() {
    static const Language language = make_spanish();
    return language;
}

// English is tried first. An unknown or empty code gives nullptr rather than a default.
const Language* language_for(std::string_view code) {
    for (const Language* l : {&english(), &spanish()})
        if (l->code == code) return l;
    return nullptr;
}

const Language& language_of_folder(const std::filesystem::path& folder) {
    // lexically_normal keeps a trailing separator, so "data/es/" has an empty filename, and its
    // parent "data/es" then yields "es". A last name that is no language code, such as "data" or
    // "fr", falls back to English.
    std::filesystem::path path = folder.lexically_normal();
    if (path.has_filename() == false) path = path.parent_path();
    const Language* named = language_for(path.filename().string());
    return named ? *named : english();
}

// Three passes run in order: a plural ending, then one verb or adverb ending, then a final "e" and
// a doubled last letter, so that forms of one word meet. For example, "eclipses" loses "es" and
// becomes "eclips", and "eclipse" loses its "e" and also becomes "eclips". The length limits keep
// short words such as "gas" and "bed" whole, and the "us"/"is" tests keep "venus" and "axis".
std::string english_stem(std::string_view word) {
    std::string w(word);
    auto cut = [&w](std::size_t n, std::string_view add = {}) {
        w.resize(w.size() - n);
        w += add;
    };
    if (w.size() > 4 && w.ends_with("ies"))
        cut(3, "y");
    else if (w.size() > 4 && (w.ends_with("ses") || w.ends_with("xes") || w.ends_with("ches") ||
                              w.ends_with("shes")))
        cut(2);
    else if (w.size() > 3 && w.ends_with('s') && !w.ends_with("ss") && !w.ends_with("us") &&
             !w.ends_with("is"))
        cut(1);
    // Only one of these endings is taken. "orbited" (7 letters) loses "ed" and becomes "orbit",
    // and "orbiting" loses "ing" and becomes "orbit" as well.
    if (w.size() > 5 && w.ends_with("ing"))
        cut(3);
    else if (w.size() > 4 && w.ends_with("ed"))
        cut(2);
    else if (w.size() > 5 && w.ends_with("ly"))
        cut(2);
    // "orbiting" and "orbit", "making" and "make", "spinning" and "spin".
    if (w.size() > 3 && w.ends_with('e')) cut(1);
    // A doubled "l" or "s" stays, so "ball" and "glass" keep their last letter.
    if (w.size() > 3 && w[w.size() - 1] == w[w.size() - 2] && w.back() != 'l' && w.back() != 's')
        cut(1);
    return w;
}

std::string spanish_stem(std::string_view word) {
    // Accents and case go first, so "Órbita" and "orbita" stem alike and the ending tests below
    // see plain vowels.
    std::string w = folded(word);
    // "planetas" drops its "s" here and its "a" on the next line, giving "planet".
    if (w.size() > 3 && w.ends_with('s') && !w.ends_with("us") && !w.ends_with("is")) w.pop_back();
    // A final vowel goes only from a word of more than four letters: "lunas" gives "luna" and
    // keeps that, since "luna" has just four.
    if (w.size() > 4 && (w.back() == 'a' || w.back() == 'e' || w.back() == 'o')) w.pop_back();
    return w;
}

// The folded word always comes first. A final "s" (not "us" or "is") adds the word without it, and
// a final "es" after a consonant also adds the word without both letters. For example, "neutrones"
// gives "neutrones", "neutrone" and "neutron", while "heroes" stops at "heroe" because an "o"
// comes before its "es".
std::vector<std::string> spanish_forms(std::string_view word) {
    const std::string w = folded(word);
    std::vector<std::string> out {w};
    if (w.size() > 3 && w.ends_with('s') && !w.ends_with("us") && !w.ends_with("is")) {
        out.push_back(w.substr(0, w.size() - 1));
        if (w.size() > 4 && w.ends_with("es") && !is_plain_vowel(w[w.size() - 3]))
            out.push_back(w.substr(0, w.size() - 2));
    }
    return out;
}

} // namespace cosmo::content_check
