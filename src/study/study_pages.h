#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cosmo {

class Desktop;

struct Catalogue;
struct Essay;

// The rules of the study level that do not need a window: how many pages a
// subject area has, which subject each page shows and which stretches of its
// essay are set in bold.

// Pages of a subject area: 38 for All Universe (0), 9, 7, 9, 6, 7 for the
// categories 1..5; 0 outside 0..5.
int study_page_count(int subject_area);

// The page to show after the counter has been stepped on: the counter itself
// while it lies in 1..page_count, else page 1 (a counter left over from a game,
// or one that ran past the last page).
int study_page_in_range(int counter, int page_count);

// The subject on a page: for All Universe the page itself; for a category the
// page-th subject of that category in ascending number. 0 when the page does
// not exist in the catalogue's tables.
int study_subject_for_page(const Catalogue& catalogue, int subject_area, int page);

// The stretches (start, length) of the joined essay text to set in bold: one
// for every clue of the subject, in clue order, each sentence once. Clues that
// point past the essay, and every clue of a missing essay, mark nothing; a
// stretch never reaches past the end of the text.
std::vector<std::pair<int, int>> study_bold_spans(const Catalogue& catalogue, int subject,
                                                  const Essay& essay);

// "Essay " + page + " of " + page count.
std::string study_page_caption(const Desktop& desktop, int page, int page_count);

// The window caption for a subject area title.
std::string study_window_caption(const Desktop& desktop, const std::string& area_title);

} // namespace cosmo
