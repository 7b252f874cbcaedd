#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

// Every text the game shows passes through one call, tx(context, source): on
// a form `tx(...)`, elsewhere `desktop.tx(...)`. The English text is the
// source and the key; the host looks it up in the translation of the game's
// language and gives the English back when there is none. The context names
// the window or part that shows the text, so that translators see where it
// stands. The translators' tool (lupdate) finds every tx() call by its name.

// Marks a text for the translators' tool where it is stored (a table of
// captions, a rank name) and gives it back untranslated; it is translated
// where it is shown, through tx() with the same context.
constexpr const char* text_noop(const char* context, const char* source) {
    (void)context;
    return source;
}

// The translation call handed to code that builds texts away from any window:
// tx(context, source). `english` gives every source back as it is.
using Translate = std::function<std::string(const char* context, const char* source)>;
std::string english(const char* context, const char* source);

// Puts values in a translated pattern: %1 takes the first, %2 the second, and
// so on up to %9, in whatever order the language wants them. A "%" before
// anything else stays as it is.
// Content text (Windows-1252) put in a translated pattern (UTF-8) comes out as
// UTF-8 as a whole.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);
// The same with the values as they are, in one encoding already.
std::string fill_values(std::string_view pattern, const std::vector<std::string_view>& values);

// A language the game is shipped in: its code ("en", "es") and its own name
// ("English", "Español").
struct Language {
    std::string code;
    std::string own_name;
};

// The translations a host loads: the texts of one language at a time, out of
// the languages shipped. English needs none: its texts are the sources.
class Translations {
  public:
    virtual ~Translations() = default;
    virtual std::string translate(const char* context, const char* source) const = 0;
    virtual std::string language() const = 0;
    // English first, then the others in the order of their codes.
    virtual std::vector<Language> languages() const = 0;
    // Switches to a shipped language; false (nothing changes) when it cannot be loaded.
    virtual bool load(const std::string& code) = 0;
};

// The language a run of the game speaks: the one asked for on the command
// line, else the one the player chose in an earlier game, else the first of
// the desktop's languages that the game is shipped in, else English.
struct LanguageWishes {
    std::string command_line;
    std::string remembered;
    // The desktop's settings as the environment gives them.
    std::string language_variable; // LANGUAGE: a colon-separated list
    std::string lc_all;
    std::string lc_messages;
    std::string lang;
};
std::string choose_language(const LanguageWishes& wishes, const std::vector<std::string>& shipped);

// The shipped language a locale name stands for ("es_MX.UTF-8" -> "es"), or
// "" when none fits ("C", "POSIX", "fr_FR" without French).
std::string shipped_language_of(std::string_view locale, const std::vector<std::string>& shipped);

} // namespace cosmo
