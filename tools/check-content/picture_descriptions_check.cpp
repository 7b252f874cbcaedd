/*
 * Checks a content folder's picture-description file. The file is read whole, turned from UTF-8
 * into Windows-1252 unless the language is ASCII-only, and parsed into numbered records. Then bad
 * lines, records past the last subject, subjects with no description, and descriptions that name
 * any subject are each reported as content faults. names_to_avoid builds the lower-case forms of
 * each subject's name to search for, and names finds them as whole words with an optional plural
 * ending.
 */
#include "picture_descriptions_check.h"

#include "content/picture_descriptions.h"
#include "latin_text.h"
#include "platform/seqfile.h"

#include <optional>

namespace cosmo::content_check {

namespace {

bool is_letter(char c) {
    return is_text_letter(c);
}

// Lower-cases byte by byte with lower_letter, so accented capitals of Windows-1252 fold as well as
// ASCII ones.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lower_letter(c);
    return out;
}

} // namespace

// Only the first word is tested against the language's articles, so "The Moon" gives "moon". A
// singular is added only for a one-word name longer than three bytes that ends in 's' but not
// "us": "Comets" adds "comet", while "Uranus" adds nothing.
std::vector<std::string> names_to_avoid(std::string_view subject_name, const Language& language) {
    std::string name = lower(subject_name);
    const std::size_t blank = name.find(' ');
    if (blank != std::string::npos && language.articles.contains(name.substr(0, blank)))
        name.erase(0, blank + 1);
    std::vector<std::string> out {name};
    const bool one_word = name.find(' ') == std::string::npos;
    if (one_word && name.size() > 3 && name.back() == 's' && !name.ends_with("us"))
        out.push_back(name.substr(0, name.size() - 1));
    return out;
}

// Each occurrence is accepted only when no letter comes before it and, after an optional "es" or
// 's', no letter follows. "comets" matches "comet", while "meteorites" fails "meteor" because 'i'
// follows. A hyphen is not a letter, so it ends a word.
bool names(std::string_view text, std::string_view name) {
    const std::string haystack = lower(text);
    const std::string needle = lower(name);
    // An empty needle would be found at every position, so it never matches.
    if (needle.empty()) return false;
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1)) {
        if (at > 0 && is_letter(haystack[at - 1])) continue;
        std::size_t end = at + needle.size();
        if (haystack.compare(end, 2, "es") == 0 &&
            !(end + 2 < haystack.size() && is_letter(haystack[end + 2])))
            return true;
        if (end < haystack.size() && haystack[end] == 's') ++end;
        if (end >= haystack.size() || !is_letter(haystack[end])) return true;
    }
    return false;
}

std::vector<Fault> check_picture_descriptions(const std::filesystem::path& folder,
                                              const Language& language) {
    std::vector<Fault> faults;
    const std::string file = picture_descriptions_file;
    auto fault = [&](int line, std::string message) {
        faults.push_back({file, line, std::move(message), FaultKind::content});
    };
    const std::optional<std::string> text = read_whole_file((folder / file).string());
    if (!text) {
        fault(0, "the picture descriptions are missing");
        return faults;
    }
    const PictureDescriptions read =
        read_picture_descriptions(language.ascii_only ? *text : utf8_to_windows_1252(*text));
    for (int line : read.bad_lines)
        fault(line, "not a record of a subject number from 1 to 60 and its description in "
                    "double quotes");
    const int subjects = static_cast<int>(subject_order.size());
    // Numbers run from 1; past the subject count, only a non-empty description is a fault.
    for (int n = 1; n < static_cast<int>(read.text.size()); ++n) {
        const std::string& description = read.of(n);
        const int line = read.line[static_cast<std::size_t>(n)];
        if (n > subjects) {
            if (!description.empty())
                fault(line, "there is no subject " + std::to_string(n) + " to describe");
            continue;
        }
        const std::string own = language.subjects[static_cast<std::size_t>(n - 1)];
        if (description.empty()) {
            fault(0, own + " (subject " + std::to_string(n) + ") has no picture description");
            continue;
        }
        // Every subject is tested, the description's own included. The break reports each subject
        // at most once, though several subjects can each give a fault.
        for (int other = 1; other <= subjects; ++other) {
            const std::string other_name = language.subjects[static_cast<std::size_t>(other - 1)];
            for (const std::string& avoid : names_to_avoid(other_name, language)) {
                if (!names(description, avoid)) continue;
                fault(line, "the description of " + own + "'s picture names " +
                                (other == n ? std::string {"its own subject"} : other_name) +
                                " (\"" + avoid + "\")");
                break;
            }
        }
    }
    return faults;
}

} // namespace cosmo::content_check
