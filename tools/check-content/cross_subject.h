#pragma once

#include "language.h"

#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// A word's plain English stem: plural and verb endings off ("tails" and
// "tail", "orbiting" and "orbit" meet).
std::string stem(std::string_view word);
// The terms a clue is compared by: the stems of its words of three or more
// letters that are no stop words, its numbers ("2,380" as 2380), and each pair
// of neighbouring stems ("ice giant", "dirty snowball"), each once.
std::vector<std::string> clue_terms(std::string_view text, const Language& language = english());

// One subject as the comparison sees it: its essay's paragraphs and its clues.
struct SubjectText {
    std::string name;
    std::vector<std::string> paragraphs;
    std::vector<std::string> clues;
    std::vector<int> clue_lines; // the catalogue line of each clue
    // The subject this one is a single example of (1-based, 0: none), as
    // Halley's Comet is one of the comets: every clue of that subject that
    // describes the kind is true of this one too.
    int one_of = 0;
};

// A clue that fits another subject about as well as its own.
struct AmbiguousClue {
    int subject = 0; // 1-based, in the order given
    int clue = 0;    // 0-based index into that subject's clues
    int line = 0;
    std::string text;
    int rival = 0; // 1-based
    double own_score = 0;
    double rival_score = 0;
    bool names_rival = false;        // the clue holds the rival's whole name
    std::vector<std::string> shared; // terms of the clue the rival's best piece holds
};

// How well a clue fits a subject: the best share of the clue's weight that one
// piece of the subject's text holds (a paragraph of its essay or one of its
// other clues). Each term weighs log(subjects / subjects whose text holds it);
// a pair of stems weighs nothing unless two subjects use it; the words of the
// subject's own name weigh three times as much. A clue is listed with its best
// rival when that rival scores at least rival_floor and at least rival_ratio of
// the clue's own score, or when the clue holds the whole name of another
// subject of two or more words, in a row ("its black hole").
// A clue that holds a word of the rival's name (its stem: "comets" for
// Comets, "sun" for The Sun) is listed when the rival scores mentioned_floor,
// whatever the clue's own score.
struct CrossSubjectLimits {
    double rival_floor = 0.5;
    double rival_ratio = 0.8;
    double mentioned_floor = 0.6;
};
std::vector<AmbiguousClue> ambiguous_clues(const std::vector<SubjectText>& subjects,
                                           const CrossSubjectLimits& limits = {},
                                           const Language& language = english());

} // namespace cosmo::content_check
