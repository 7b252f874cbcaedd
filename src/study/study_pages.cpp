/*
 * Holds the study level's page rules as plain functions over the catalogue and the essay, with no
 * window involved. A page counter is first kept in range, then turned into a subject, either
 * directly or by counting that category's subjects in number order. That subject's clues are then
 * mapped to bold stretches of its essay text. The caption helpers only fill translated texts.
 */
#include "study/study_pages.h"

#include "content/card_text.h"
#include "content/catalogue.h"
#include "content/essay.h"
#include "platform/desktop.h"
#include "platform/translation.h"
#include "session/game_caption.h"

#include <algorithm>
#include <array>

namespace cosmo {

int study_page_count(int subject_area) {
    constexpr std::array<int, 6> pages {38, 9, 7, 9, 6, 7};
    // Anything outside 0..5 would index past the array, so it gets no pages.
    if (subject_area < 0 || subject_area > 5) return 0;
    return pages[static_cast<std::size_t>(subject_area)];
}

int study_page_in_range(int counter, int page_count) {
    // For example, counter 0 or page_count + 1 both give page 1.
    return counter >= 1 && counter <= page_count ? counter : 1;
}

int study_subject_for_page(const Catalogue& catalogue, int subject_area, int page) {
    // Capping at the table size minus one keeps subject_category[s] in range for every s from 1 to
    // last.
    const int last =
        std::min(catalogue.subject_count, static_cast<int>(catalogue.subject_category.size()) - 1);
    if (page < 1 || page > last) return 0;
    if (subject_area == 0) return page;
    int count = 0;
    // Counts that category's subjects in ascending number; if they were 3, 7 and 12, page 2 would
    // give 7.
    for (int s = 1; s <= last; ++s) {
        if (catalogue.subject_category[static_cast<std::size_t>(s)] != subject_area) continue;
        if (++count == page) return s;
    }
    return 0;
}

std::vector<std::pair<int, int>> study_bold_spans(const Catalogue& catalogue, int subject,
                                                  const Essay& essay) {
    std::vector<std::pair<int, int>> spans;
    if (!essay.found || subject < 1 ||
        subject >= static_cast<int>(catalogue.subject_item_count.size()))
        return spans;
    const int text_length = static_cast<int>(joined_text(essay).size());
    const int clues = catalogue.subject_item_count[static_cast<std::size_t>(subject)];
    for (int k = 1; k <= clues; ++k) {
        const ClueSpan span = locate_clue_sentence(essay, clue_paragraph(catalogue, subject, k),
                                                   clue_sentence(catalogue, subject, k));
        // Clips a stretch to the text's end: start 90 and length 20 in a 100-character text give
        // length 10.
        const int length = std::min(span.length, text_length - span.start);
        // A clue that was not found, or that starts at or past the end, leaves nothing to make
        // bold.
        if (length <= 0 || span.start < 0) continue;
        const std::pair<int, int> stretch {span.start, length};
        // Two clues in the same sentence give the same stretch; only the first is kept, so the
        // result stays in clue order.
        if (std::find(spans.begin(), spans.end(), stretch) == spans.end()) spans.push_back(stretch);
    }
    return spans;
}

std::string study_page_caption(const Desktop& desktop, int page, int page_count) {
    return fill(desktop.tx("SolarezStudy", "Essay %1 of %2"),
                {std::to_string(page), std::to_string(page_count)});
}

std::string study_window_caption(const Desktop& desktop, const std::string& area_title) {
    return game_caption(desktop.tx("SolarezStudy", "           Level S Study           "),
                        area_title);
}

} // namespace cosmo
