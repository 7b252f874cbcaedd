#include "give_away.h"

#include "bar_list.h"
#include "content_check.h"
#include "cross_subject.h"

#include <algorithm>
#include <set>

namespace cosmo::content_check {

namespace {

// The stems of a text's words, so that "eclipses" meets "eclipse".
std::vector<std::string> word_stems(std::string_view text, const Language& language) {
    std::vector<std::string> stems;
    for (const std::string& w : words_of(text))
        stems.push_back(language.stem(w));
    return stems;
}

// Two words meet when they are equal or when any form Language::forms gives for one is also a form
// of the other.
bool same_word(const std::string& a, const std::string& b, const Language& language) {
    if (a == b) return true;
    const std::vector<std::string> of_a = language.forms(a);
    const std::vector<std::string> of_b = language.forms(b);
    return std::find_first_of(of_a.begin(), of_a.end(), of_b.begin(), of_b.end()) != of_a.end();
}

bool holds_in_a_row(const std::vector<std::string>& text, const std::vector<std::string>& phrase) {
    // std::search finds an empty phrase at the start of any text, so the empty check keeps a
    // phrase with no words from matching everything.
    return !phrase.empty() &&
           std::search(text.begin(), text.end(), phrase.begin(), phrase.end()) != text.end();
}

std::string quote_text(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

} // namespace

std::vector<StandIn> read_stand_ins(std::string_view text, const std::vector<std::string>& subjects,
                                    std::vector<StandInError>& errors, const Language& language) {
    std::vector<StandIn> entries;
    std::set<std::pair<std::string, std::string>> seen;
    for (const BarLine& line : bar_lines(text)) {
        const int number = line.number;
        if (!line.has_bar) {
            errors.push_back({number, "the entry has no \"|\" between the subject and its phrase"});
            continue;
        }
        StandIn entry {std::string(line.left), std::string(line.right), number};
        if (entry.subject.empty() || words_of(entry.phrase).empty()) {
            errors.push_back({number, entry.subject.empty() ? "the entry names no subject"
                                                            : "the entry gives no phrase"});
            continue;
        }
        if (std::find(subjects.begin(), subjects.end(), entry.subject) == subjects.end()) {
            errors.push_back({number, "no subject is called " + quote_text(entry.subject)});
            continue;
        }
        // The key joins the phrase's stems, so "black holes" and "black hole" under one subject
        // count as the same phrase; the same phrase under two subjects is allowed.
        std::string key;
        for (const std::string& s : word_stems(entry.phrase, language))
            key += s + " ";
        // The first entry is kept and each later duplicate is only reported.
        if (!seen.emplace(entry.subject, key).second) {
            errors.push_back({number, "the phrase is listed twice for " + entry.subject});
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string give_away(std::string_view text, std::string_view subject_name,
                      const std::vector<StandIn>& stand_ins, const Language& language) {
    const std::vector<std::string> forbidden = forbidden_words(subject_name, language);
    for (const std::string& word : words_of(text))
        for (const std::string& name_word : forbidden)
            if (same_word(word, name_word, language)) return "the word " + quote_text(word);
    const std::vector<std::string> stems = word_stems(text, language);
    for (const StandIn& s : stand_ins)
        if (s.subject == subject_name && holds_in_a_row(stems, word_stems(s.phrase, language)))
            return "the stand-in " + quote_text(s.phrase);
    return {};
}

} // namespace cosmo::content_check
