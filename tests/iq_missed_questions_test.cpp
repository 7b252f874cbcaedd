// The IQ test's mistakes as the score summary's review gets them: every
// question answered wrongly, in order, with the clue, the player's answer,
// the right subject and its picture, and the clue's sentence of the essay.
#include "content/card_text.h"
#include "content/essay.h"
#include "iq_window_fixture.h"
#include "players/show_scores_form.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cosmo {
namespace {

using testing::IqWindow;

// What the window shows of a question before it is answered wrongly.
MissedQuestion expected_miss(IqWindow& w, int chosen_card) {
    MissedQuestion m;
    m.question = w.test().question_number;
    m.clue = w.label("question_label").caption();
    m.chosen_name = w.title(chosen_card).caption();
    m.right_subject = w.test().answer_subject;
    m.right_name = subject_name(w.app.state.catalogue, m.right_subject);
    m.right_picture = "zsolar" + std::to_string(m.right_subject) + ".BMP";
    // The bold span of the essay box, without its leading blank.
    const RichTextBox& box = w.essay_box();
    const auto spans = box.content().bold_spans();
    if (!spans.empty()) {
        std::string s = box.text().substr(static_cast<std::size_t>(spans[0].first),
                                          static_cast<std::size_t>(spans[0].second));
        m.sentence = s.substr(s.find_first_not_of(' '));
    }
    return m;
}

TEST(IqMissedQuestions, EveryWrongAnswerInOrderReachesTheSummary) {
    IqWindow w {0, 11};
    std::vector<MissedQuestion> expected;
    for (int q = 1; q <= 20; ++q) {
        const bool right = q % 3 != 0;
        if (!right) {
            const int chosen = w.test().answer_card == 0 ? 1 : 0;
            expected.push_back(expected_miss(w, chosen));
        }
        w.answer(right);
        w.click(w.continue_button());
    }
    ASSERT_TRUE(w.app.show_scores_form->loaded());
    const auto& missed = w.app.state.missed_questions;
    ASSERT_EQ(missed.size(), 6u);
    EXPECT_EQ(missed, expected);
    EXPECT_EQ(missed[0].question, 3);
    EXPECT_EQ(missed[5].question, 18);
    for (const MissedQuestion& m : missed) {
        EXPECT_FALSE(m.sentence.empty()) << m.question;
        EXPECT_NE(m.chosen_name, m.right_name) << m.question;
    }
}

TEST(IqMissedQuestions, ATestWithoutMistakesLeavesNone) {
    IqWindow w {5, 3};
    for (int q = 1; q <= 20; ++q) {
        w.answer(true);
        w.click(w.continue_button());
    }
    EXPECT_TRUE(w.app.state.missed_questions.empty());
}

TEST(IqMissedQuestions, ANewTestForgetsTheMistakesOfTheOneBefore) {
    IqWindow w {1, 5};
    for (int q = 1; q <= 20; ++q) {
        w.answer(q != 7);
        w.click(w.continue_button());
    }
    ASSERT_EQ(w.app.state.missed_questions.size(), 1u);
    {
        Desktop::EventScope scope {w.desktop};
        w.app.state.leaving_by_program = -1;
        w.app.show_scores_form->unload();
        w.app.solar_iq->load();
    }
    EXPECT_TRUE(w.app.state.missed_questions.empty());
    // A mistake of an abandoned test never reaches a later one.
    w.answer(false);
    {
        Desktop::EventScope scope {w.desktop};
        w.get<MenuItem>("subject_menu", 2).click();
    }
    for (int q = 1; q <= 20; ++q) {
        w.answer(true);
        w.click(w.continue_button());
    }
    EXPECT_TRUE(w.app.state.missed_questions.empty());
}

TEST(IqMissedQuestions, AMissingEssayLeavesTheSentenceEmpty) {
    IqWindow w {4, 2, [](Catalogue&, testing::TempFolder& folder) {
                    for (int s = 1; s <= 38; ++s)
                        std::filesystem::remove(folder.path(essay_file_name(s)));
                }};
    w.answer(false);
    for (int q = 1; q <= 20; ++q) {
        if (q > 1) w.answer(true);
        w.click(w.continue_button());
    }
    ASSERT_EQ(w.app.state.missed_questions.size(), 1u);
    const MissedQuestion& m = w.app.state.missed_questions[0];
    EXPECT_EQ(m.sentence, "");
    EXPECT_FALSE(m.clue.empty());
    EXPECT_FALSE(m.right_name.empty());
}

} // namespace
} // namespace cosmo
