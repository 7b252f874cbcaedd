#include "cross_subject.h"

#include "content_check.h"
#include "latin_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace cosmo::content_check {

namespace {

using Terms = std::set<std::string, std::less<>>;

constexpr double name_weight = 3.0;

bool is_letter(char c) {
    return is_text_letter(c);
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Words that say nothing about which subject a clue means: the short function
// words, the longer ones of the clue-to-sentence check's list, and the clue
// writer's own pointers ("one of these", "this body").
bool is_stop_word(const std::string& w, const Language& language) {
    if (w.size() < 3) return true;
    if (w.size() == 3) return language.short_stop_words.contains(w);
    return content_words(w, language).empty() || language.pointer_words.contains(w);
}

// The words and numbers of a text in order, lower case; a number keeps its
// digits only ("2,380" is "2380", "23.4" is "234").
std::vector<std::string> tokens(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_letter(text[i])) {
            std::string w;
            for (; i < text.size() && is_letter(text[i]); ++i)
                w += lower_letter(text[i]);
            out.push_back(std::move(w));
        } else if (is_digit(text[i])) {
            std::string n;
            for (; i < text.size(); ++i) {
                if (is_digit(text[i]))
                    n += text[i];
                else if (!((text[i] == ',' || text[i] == '.') && i + 1 < text.size() &&
                           is_digit(text[i + 1])))
                    break;
            }
            out.push_back(std::move(n));
        } else {
            ++i;
        }
    }
    return out;
}

Terms term_set(std::string_view text, const Language& language) {
    const std::vector<std::string> terms = clue_terms(text, language);
    return {terms.begin(), terms.end()};
}

// The stems of a name that tell it apart ("black hole"; "comets" for Comets).
std::vector<std::string> name_stems(std::string_view name, const Language& language) {
    std::vector<std::string> stems;
    for (const std::string& w : words_of(name))
        if (!language.generic_rival_words.contains(w) && !language.name_fillers.contains(w))
            stems.push_back(language.stem(w));
    return stems;
}

// Whether the clue holds a name of two or more words, its words in a row.
bool holds_whole_name(std::string_view clue, std::string_view name, const Language& language) {
    std::vector<std::string> words = words_of(name);
    std::erase_if(words, [&](const std::string& w) { return language.articles.contains(w); });
    if (words.size() < 2) return false;
    const std::vector<std::string> clue_words = words_of(clue);
    return std::search(clue_words.begin(), clue_words.end(), words.begin(), words.end()) !=
           clue_words.end();
}

} // namespace

std::string stem(std::string_view word) {
    return english_stem(word);
}

std::vector<std::string> clue_terms(std::string_view text, const Language& language) {
    std::vector<std::string> words;
    for (const std::string& t : tokens(text)) {
        if (is_digit(t.front()))
            words.push_back(t);
        else if (!is_stop_word(t, language))
            words.push_back(language.stem(t));
    }
    std::vector<std::string> terms = words;
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (!is_digit(words[i].front()) && !is_digit(words[i + 1].front()))
            terms.push_back(words[i] + " " + words[i + 1]);
    std::sort(terms.begin(), terms.end());
    terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
    return terms;
}

std::vector<AmbiguousClue> ambiguous_clues(const std::vector<SubjectText>& subjects,
                                           const CrossSubjectLimits& limits,
                                           const Language& language) {
    const std::size_t count = subjects.size();
    // The terms of every paragraph, every clue and every whole essay.
    std::vector<std::vector<Terms>> paragraph_terms(count);
    std::vector<std::vector<Terms>> clue_term_sets(count);
    std::vector<Terms> essay_terms(count);
    std::map<std::string, int, std::less<>> subjects_holding;
    for (std::size_t n = 0; n < count; ++n) {
        Terms all;
        for (const std::string& p : subjects[n].paragraphs) {
            paragraph_terms[n].push_back(term_set(p, language));
            essay_terms[n].insert(paragraph_terms[n].back().begin(),
                                  paragraph_terms[n].back().end());
        }
        all = essay_terms[n];
        for (const std::string& clue : subjects[n].clues) {
            clue_term_sets[n].push_back(term_set(clue, language));
            all.insert(clue_term_sets[n].back().begin(), clue_term_sets[n].back().end());
        }
        for (const std::string& t : all)
            ++subjects_holding[t];
    }
    std::vector<Terms> names(count);
    for (std::size_t n = 0; n < count; ++n) {
        const std::vector<std::string> stems = name_stems(subjects[n].name, language);
        names[n].insert(stems.begin(), stems.end());
        if (stems.size() == 2) names[n].insert(stems[0] + " " + stems[1]);
    }
    auto weight = [&](const std::string& t, std::size_t subject) {
        const auto at = subjects_holding.find(t);
        if (at == subjects_holding.end()) return 0.0;
        if (t.find(' ') != std::string::npos && at->second < 2) return 0.0;
        const double w = std::log(static_cast<double>(count) / at->second);
        return names[subject].contains(t) ? w * name_weight : w;
    };
    // The best share of the clue's terms one piece of subject x's text holds,
    // leaving out clue `skip` of x (the clue itself), and the terms x holds.
    const std::size_t none = static_cast<std::size_t>(-1);
    auto fit = [&](const Terms& clue, std::size_t x, std::size_t skip, int clue_subject,
                   std::vector<std::string>* shared) {
        double total = 0;
        for (const std::string& t : clue)
            total += weight(t, x);
        if (total <= 0) return 0.0;
        auto share = [&](const Terms& piece) {
            double held = 0;
            for (const std::string& t : clue)
                if (piece.contains(t)) held += weight(t, x);
            return held / total;
        };
        double best = 0;
        const Terms* best_piece = nullptr;
        auto consider = [&](const Terms& piece) {
            const double score = share(piece);
            if (score > best) {
                best = score;
                best_piece = &piece;
            }
        };
        for (const Terms& p : paragraph_terms[x])
            consider(p);
        for (std::size_t k = 0; k < clue_term_sets[x].size(); ++k)
            if (k != skip) consider(clue_term_sets[x][k]);
        // What is true of the kind is true of its single example.
        if (subjects[x].one_of == clue_subject)
            consider(essay_terms[static_cast<std::size_t>(clue_subject - 1)]);
        if (shared && best_piece) {
            for (const std::string& t : clue)
                if (weight(t, x) > 0 && best_piece->contains(t)) shared->push_back(t);
        }
        return best;
    };

    std::vector<AmbiguousClue> found;
    for (std::size_t n = 0; n < count; ++n) {
        const int subject = static_cast<int>(n + 1);
        for (std::size_t k = 0; k < subjects[n].clues.size(); ++k) {
            const Terms& terms = clue_term_sets[n][k];
            const double own = fit(terms, n, k, subject, nullptr);
            AmbiguousClue best;
            for (std::size_t x = 0; x < count; ++x) {
                if (x == n) continue;
                const double score = fit(terms, x, none, subject, nullptr);
                const bool named =
                    holds_whole_name(subjects[n].clues[k], subjects[x].name, language);
                // A clue that holds a word of the rival's name is read as
                // pointing at it by a player who spots words: a lower share of
                // the rival's text is enough ("long-period comets" in a clue
                // of the Oort Cloud).
                const bool mentioned =
                    std::any_of(names[x].begin(), names[x].end(), [&terms](const std::string& t) {
                        return t.find(' ') == std::string::npos && terms.contains(t);
                    });
                const bool close =
                    (score >= limits.rival_floor && score >= limits.rival_ratio * own) ||
                    (mentioned && score >= limits.mentioned_floor);
                if (!close && !named) continue;
                if (best.rival != 0 && (best.names_rival || (!named && score <= best.rival_score)))
                    continue;
                best.rival = static_cast<int>(x + 1);
                best.rival_score = score;
                best.names_rival = named;
            }
            if (best.rival == 0) continue;
            best.subject = subject;
            best.clue = static_cast<int>(k);
            best.line = k < subjects[n].clue_lines.size() ? subjects[n].clue_lines[k] : 0;
            best.text = subjects[n].clues[k];
            best.own_score = own;
            fit(terms, static_cast<std::size_t>(best.rival - 1), none, subject, &best.shared);
            found.push_back(std::move(best));
        }
    }
    return found;
}

} // namespace cosmo::content_check
