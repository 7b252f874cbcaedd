#include "iq_test/missed_questions.h"

#include "content/card_text.h"
#include "content/catalogue.h"
#include "content/essay.h"

namespace cosmo {

namespace {

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

MissedQuestion missed_question(const Catalogue& catalogue, const std::string& language,
                               int question, int right_subject, int clue,
                               const std::string& chosen_name) {
    MissedQuestion missed;
    missed.question = question;
    missed.clue = clue_text(catalogue, right_subject, clue);
    missed.chosen_name = chosen_name;
    missed.right_subject = right_subject;
    missed.right_name = subject_name(catalogue, right_subject);
    missed.right_picture = subject_picture(right_subject);
    const Essay essay = read_essay(right_subject, language);
    if (!essay.found) return missed;
    const ClueSpan span =
        locate_clue_sentence(essay, clue_paragraph(catalogue, right_subject, clue),
                             clue_sentence(catalogue, right_subject, clue));
    const std::string text = joined_text(essay);
    if (span.length > 0 && span.start >= 0 && static_cast<std::size_t>(span.start) < text.size())
        missed.sentence = trimmed(text.substr(static_cast<std::size_t>(span.start),
                                              static_cast<std::size_t>(span.length)));
    return missed;
}

} // namespace cosmo
