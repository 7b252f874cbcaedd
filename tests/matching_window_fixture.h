#pragma once

// A run of the game on the headless host with one matching window loaded
// directly at a level and subject area, in a temporary copy of the content's
// text files, with helpers that play its board, the bonus question and the
// review like a player would. Solartz and Solarez fixtures differ only in
// the window, the subjects a round and the stage of the finished review.

#include "app/app.h"
#include "app_in_folder.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include <string>

namespace cosmo::testing {

// Window: the window class; window_in_app: where App keeps it; Subjects:
// subjects a round; review_stage: pairs_found once the review is built.
template <typename Window, auto window_in_app, int Subjects, int review_stage>
class MatchingWindowRun : public AppInFolder {
  public:
    MatchingWindowRun(int level, int area, unsigned long long seed = 1) : AppInFolder(seed) {
        app.state.current_level = level;
        app.state.current_subject = area;
        Desktop::EventScope scope {desktop};
        win().load();
    }

    Window& win() const { return *(app.*window_in_app); }
    const auto& deal() const { return win().round().deal; }
    template <typename T = Control> T& get(const char* name, int index = -1) const {
        Control* control = win().find(name, index);
        EXPECT_NE(control, nullptr) << name << "(" << index << ")";
        return dynamic_cast<T&>(*control);
    }
    Label& label(const char* name, int index = -1) const { return get<Label>(name, index); }
    std::string caption(const char* name, int index = -1) const {
        return label(name, index).caption();
    }
    Label& title(int p) const { return label("capsule_title", p); }
    Image& picture(int p) const { return get<Image>("Image1", p); }
    Shape& frame(int p) const { return get<Shape>("Shape1", p); }
    CommandButton& button(const char* name, int index = -1) const {
        return get<CommandButton>(name, index);
    }

    void click(Control& control) {
        Desktop::EventScope scope {desktop};
        control.click();
    }
    void click(const char* name, int index = -1) { click(get(name, index)); }
    void advance(int ms) { host.advance(ms); }

    // Card places of the two cards of round subject k.
    int card_a(int k) const { return deal().card_a_pos[static_cast<unsigned>(k)] - 1; }
    int card_b(int k) const { return deal().card_b_pos[static_cast<unsigned>(k)] - 1; }
    void click_card(int p) { click(title(p)); }
    void match(int k) {
        click_card(card_a(k));
        click_card(card_b(k));
    }
    // A wrong pair: card A of one subject with card B of the next.
    void mismatch(int k = 1) {
        click_card(card_a(k));
        click_card(card_b(k % Subjects + 1));
    }
    // Levels 6 and 7: the name button of round subject k (the three buttons
    // show subjects 1-3, then 4-6), then the second that confirms the name.
    void choose_name(int k) { click("correct_choice", (k - 1) % 3); }
    void find_and_name(int k) {
        match(k);
        choose_name(k);
        advance(1000);
    }

    // Moves the clock on until the bonus question shows (at most ten seconds).
    void wait_for_bonus_question() {
        for (int i = 0; i < 100 && !label("zany_q").visible(); ++i)
            advance(100);
        ASSERT_TRUE(label("zany_q").visible());
    }
    // The answer card (4..6) of the bonus question's subject, or a wrong one.
    int answer_card(bool right) const {
        for (int k = 1; k <= 3; ++k)
            if ((deal().round_subject[static_cast<unsigned>(k)] == deal().zany_subject) == right)
                return 3 + k;
        return 4;
    }
    void answer_bonus(bool right) { click_card(answer_card(right)); }
    // Continue, then the clock until the review screen is built (after
    // Game Over on the last round) with play_again_command on show.
    void go_to_review() {
        click("CONTINUE_COMMAND");
        auto ready = [this] {
            return win().round().pairs_found == review_stage &&
                   button("play_again_command").visible();
        };
        for (int i = 0; i < 60 && !ready(); ++i)
            advance(100);
        ASSERT_TRUE(ready());
    }
    // A whole flawless round (each pair named too when naming), the bonus
    // answered right, up to the review.
    void play_round_naming(bool naming) {
        advance(300);
        for (int k = 1; k <= Subjects; ++k) {
            if (naming)
                find_and_name(k);
            else
                match(k);
        }
        wait_for_bonus_question();
        answer_bonus(true);
        go_to_review();
    }
};

} // namespace cosmo::testing
