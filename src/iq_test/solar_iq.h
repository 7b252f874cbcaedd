#pragma once

#include "iq_test/question_deal.h"
#include "iq_test/solar_iq_controls.h"
#include "platform/speaker_button.h"
#include "session/app_form.h"
#include "session/game_menus.h"

#include "content/missed_question.h"

#include <vector>

namespace cosmo {

// The IQ test: twenty multiple-choice questions, one per load of the window.
// Each question shows a clue and offers every subject of its category as a
// card; the answer shows the verdict and the subject's essay with the clue's
// sentence in bold. The window is unloaded and loaded again between
// questions; the members below are its module state and survive the reloads.
class SolarIq : public AppForm {
  public:
    explicit SolarIq(Session& session);

    // Module state of the test: zero at program start.
    struct TestState {
        int question_number = 0; // 1..20; 0 between tests
        int iq_score = 0;        // +5 per right answer
        QuestionPicks picks;     // question_picks and block_picks
        int answer_subject = 0;
        int answer_card = 0;
        int answer_clue = 0;   // the clue's item number within answer_subject
        bool answered = false; // the question shown has had its answer
        // The questions of this test answered wrongly so far, in order.
        std::vector<MissedQuestion> missed;
    };

    const TestState& test() const { return test_; }

  protected:
    void build() override;
    void on_load() override;
    bool on_query_unload(bool by_user) override;
    // Escape asks the close box's question.
    void on_escape() override { close_by_user(); }

  private:
    // Question build (solar_iq.cpp).
    void reset_test();
    void lay_out_grid();
    void fill_cards(const IqQuestion& question);
    void set_card_name(int i, const std::string& name);
    void prepare_explanation();
    void continue_click();
    void end_test();

    // Answer handling (solar_iq_answer.cpp).
    void answer_click(int i);
    void show_wrong_answer(int i);
    void show_right_answer();
    void hide_card(int i);
    void ring_card_0();

    GameMenus menus_;
    SolarIqControls c_;
    // Read the clue, and after the answer the essay, aloud.
    SpeakerButton clue_speaker_;
    SpeakerButton essay_speaker_;
    TestState test_;
};

} // namespace cosmo
