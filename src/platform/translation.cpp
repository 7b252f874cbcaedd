/*
 * Fills translated patterns with values and picks the language a run speaks. fill checks the
 * encoding of the pattern and of each value, makes them all UTF-8 when they are mixed, and hands
 * views to fill_values, which does the substitution. choose_language tries the command line, then
 * the remembered choice, then the LANGUAGE list and the locale through shipped_language_of, and
 * falls back to English.
 */
#include "platform/translation.h"

#include "platform/text_encoding.h"

#include <algorithm>

namespace cosmo {

std::string english(const char* context, const char* source) {
    (void)context;
    return source;
}

namespace {

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // A translated pattern is UTF-8 while the content's names are Windows-1252
    // bytes: when the two meet, the whole text becomes UTF-8 so that it shows
    // in one encoding.
    bool utf8 = false;
    bool cp1252 = false;
    // An ASCII piece says nothing about encoding; any other piece marks UTF-8 or Windows-1252.
    auto look_at = [&utf8, &cp1252](std::string_view piece) {
        if (is_ascii(piece)) return;
        (is_utf8_text(piece) ? utf8 : cp1252) = true;
    };
    look_at(pattern);
    for (std::string_view v : values)
        look_at(v);
    // Only a mix is converted. For a UTF-8 pattern "%1 llegó" with the Windows-1252 name
    // "Júpiter", as_utf8 re-encodes the name and leaves UTF-8 pieces unchanged.
    if (utf8 && cp1252) {
        std::vector<std::string> unified;
        for (std::string_view v : values)
            unified.push_back(as_utf8(v));
        const std::string unified_pattern = as_utf8(pattern);
        // The views point into unified and unified_pattern, which live until fill_values returns.
        std::vector<std::string_view> views(unified.begin(), unified.end());
        return fill_values(unified_pattern, views);
    }
    const std::vector<std::string_view> views(values.begin(), values.end());
    return fill_values(pattern, views);
}

std::string fill_values(std::string_view pattern, const std::vector<std::string_view>& values) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read after the %, so "%10" is %1 followed by "0". A number past the
        // last value, such as %3 with two values, is copied as it stands.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto at = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (at < values.size()) {
                out += values[at];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string shipped_language_of(std::string_view locale, const std::vector<std::string>& shipped) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of(".@");
    // Without "." or "@", the whole locale is the name. "es_MX.UTF-8" gives "es_MX", which is
    // tried whole first and then as "es".
    const std::string_view name = locale.substr(0, end);
    if (name.empty() || name == "C" || name == "POSIX") return {};
    auto has = [&shipped](std::string_view code) {
        return std::find(shipped.begin(), shipped.end(), code) != shipped.end();
    };
    if (has(name)) return std::string {name};
    const std::string_view language = name.substr(0, name.find('_'));
    if (has(language)) return std::string {language};
    return {};
}

std::string choose_language(const LanguageWishes& wishes, const std::vector<std::string>& shipped) {
    auto has = [&shipped](const std::string& code) {
        return std::find(shipped.begin(), shipped.end(), code) != shipped.end();
    };
    // An empty wish, or one that names an unshipped language, falls through to the next source.
    if (!wishes.command_line.empty() && has(wishes.command_line)) return wishes.command_line;
    if (!wishes.remembered.empty() && has(wishes.remembered)) return wishes.remembered;
    // The locale that the C library would use for messages: LC_ALL, else
    // LC_MESSAGES, else LANG. As gettext does, LANGUAGE's list is followed
    // only when that locale is not the plain "C" one.
    std::string_view locale = wishes.lc_all;
    if (locale.empty()) locale = wishes.lc_messages;
    if (locale.empty()) locale = wishes.lang;
    // A plain locale skips both the LANGUAGE list and the locale, which leaves English.
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX";
    if (!plain) {
        std::string_view list = wishes.language_variable;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // An empty entry, as in "es::fr", yields "" and the search moves on to the next entry.
            const std::string found = shipped_language_of(list.substr(0, colon), shipped);
            if (!found.empty()) return found;
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
        const std::string found = shipped_language_of(locale, shipped);
        if (!found.empty()) return found;
    }
    return "en";
}

} // namespace cosmo
