// What the game tells a screen reader as it happens: each outcome announced
// once, at the moment it shows, in the words the window shows.
#include "iq_window_fixture.h"
#include "solarez_fixture.h"
#include "solartz_fixture.h"

#include "content/card_text.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

namespace cosmo {
namespace {

using testing::IqWindow;
using testing::SolarezRun;
using testing::SolartzRun;

bool starts_with(const std::string& text, const std::string& head) {
    return text.rfind(head, 0) == 0;
}

// A right pair says the subject's name the cards now show, then the scores;
// a wrong pair the scores alone, as the window shows them.
TEST(Announcements, EveryPairIsAnnouncedWithTheScoresShown) {
    SolarezRun w {1, 1};
    w.advance(2000);
    w.host.take_announcements();
    w.mismatch(1);
    EXPECT_EQ(w.host.take_announcements(),
              (std::vector<std::string> {"solarez: " + w.caption("score_status_label") + ". " +
                                         w.caption("total_game_score_label") + "."}));
    w.advance(2000);
    w.match(1);
    const int subject = w.win().round().deal.round_subject[1];
    const std::string name = subject_name(w.app.state.catalogue, subject);
    const auto said = w.host.take_announcements();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "solarez: " + name + ". " + w.caption("score_status_label") + ". " +
                           w.caption("total_game_score_label") + ".");
    EXPECT_EQ(w.title(w.card_a(1)).caption(), name) << "the card shows the name announced";
}

TEST(Announcements, TheRoundsEndTheBonusQuestionAndItsVerdict) {
    SolarezRun w {1, 1};
    w.advance(2000);
    w.mismatch(1);
    w.advance(2000);
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    w.host.take_announcements();
    w.wait_for_bonus_question();
    // Not a perfect round: the result and the question come together.
    auto said = w.host.take_announcements();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "solarez: " + w.caption("score_status_label") + ". " +
                           w.caption("total_game_score_label") +
                           ". Zany Bonus Question: " + w.caption("zany_q"));

    w.answer_bonus(false);
    said = w.host.take_announcements();
    ASSERT_EQ(said.size(), 1u);
    const std::string right_name =
        subject_name(w.app.state.catalogue, w.win().round().deal.zany_subject);
    EXPECT_TRUE(starts_with(said[0], "solarez: " + right_name + ". " + w.caption("zany_e")))
        << said[0];
}

TEST(Announcements, APerfectRoundSaysSoAndARightBonusAnswerIsCorrect) {
    SolarezRun w {1, 1};
    w.advance(2000);
    for (int k = 1; k <= 3; ++k)
        w.match(k);
    w.host.take_announcements();
    w.advance(1000);
    auto said = w.host.take_announcements();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(starts_with(said[0], "solarez: 100 Percent Correct!!! Score 120.")) << said[0];
    w.wait_for_bonus_question();
    said = w.host.take_announcements();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "solarez: Zany Bonus Question: " + w.caption("zany_q"));
    w.answer_bonus(true);
    said = w.host.take_announcements();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(starts_with(said[0], "solarez: !!! CORRECT !!! " + w.caption("zany_e")))
        << "blanks collapsed: " << said[0];
}

// The time bonus is said when it falls to half its most and when it runs out,
// once each, and never after a wrong try has taken it away.
TEST(Announcements, TimeRunningLowIsSaidTwice) {
    SolarezRun w {1, 1};
    std::vector<std::string> said;
    for (int s = 0; s < 40; ++s) {
        w.advance(1000);
        for (std::string& text : w.host.take_announcements())
            said.push_back(std::move(text));
    }
    EXPECT_EQ(said, (std::vector<std::string> {"solarez: Time Bonus 10", "solarez: Time Bonus 0"}));

    SolarezRun wrong {1, 1};
    wrong.advance(2000);
    wrong.mismatch(1);
    wrong.host.take_announcements();
    wrong.advance(40000);
    EXPECT_EQ(wrong.host.take_announcements(), std::vector<std::string> {});
}

TEST(Announcements, SolartzAnnouncesItsPairsToo) {
    SolartzRun w {5, 4};
    w.advance(1000);
    w.host.take_announcements();
    w.match(1);
    const auto said = w.host.take_announcements();
    ASSERT_EQ(said.size(), 1u);
    const int subject = w.win().round().deal.round_subject[1];
    EXPECT_TRUE(starts_with(said[0], "solartz: " + subject_name(w.app.state.catalogue, subject) +
                                         ". Score "))
        << said[0];
}

TEST(Announcements, TheIqTestsVerdict) {
    IqWindow right {1};
    right.host.take_announcements();
    right.answer(true);
    EXPECT_EQ(right.host.take_announcements(),
              (std::vector<std::string> {"solar_iq: !!! CORRECT !!! Total Score 5."}));

    IqWindow wrong {1};
    const std::string answer = subject_name(wrong.app.state.catalogue, wrong.test().answer_subject);
    wrong.host.take_announcements();
    wrong.answer(false);
    EXPECT_EQ(wrong.host.take_announcements(),
              (std::vector<std::string> {"solar_iq: " + answer + ". Total Score 0."}));
}

// An empty text or one of blanks says nothing; lines become one.
TEST(Announcements, TextsAreSaidAsOneLine) {
    SolarezRun w {1, 1};
    w.host.take_announcements();
    w.desktop.announce(w.win(), "  \r\n ");
    w.desktop.announce(w.win(), "Score 5\r\nTotal  Score 5 ");
    EXPECT_EQ(w.host.take_announcements(),
              (std::vector<std::string> {"solarez: Score 5 Total Score 5"}));
}

} // namespace
} // namespace cosmo
