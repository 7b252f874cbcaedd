#pragma once

// A run of the game on the headless host with window B loaded directly at a
// level and subject area, in a temporary copy of the content's text files.

#include "app/app.h"
#include "app_in_folder.h"
#include "content/catalogue.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "solarez/solarez.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace cosmo::testing {

class WindowB : public AppInFolder {
  public:
    WindowB(int level, int area, unsigned long long seed = 1) : AppInFolder(seed) {
        app.state.current_level = level;
        app.state.current_subject = area;
        Desktop::EventScope scope {desktop};
        app.solarez->load();
    }

    Solarez& win() const { return *app.solarez; }
    const RoundDeal& deal() const { return win().round().deal; }
    template <typename T = Control> T& get(const char* name, int index = -1) const {
        Control* control = win().find(name, index);
        EXPECT_NE(control, nullptr) << name << "(" << index << ")";
        return dynamic_cast<T&>(*control);
    }
    Label& label(const char* name, int index = -1) const { return get<Label>(name, index); }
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

    // Board indexes of the two cards of round subject k.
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
        click_card(card_b(k % 3 + 1));
    }
    // Level 6: the name button of round subject k.
    void choose_name(int k) { click("correct_choice", k - 1); }
    void find_and_name(int k) {
        match(k);
        choose_name(k);
        advance(1000); // the name's confirmation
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
            return win().round().pairs_found == 5 && button("play_again_command").visible();
        };
        for (int i = 0; i < 60 && !ready(); ++i)
            advance(100);
        ASSERT_TRUE(ready());
    }
    // A whole flawless round at levels 1-3 (or 6), the bonus answered right,
    // up to the review screen.
    void play_round(bool level_6 = false) {
        advance(300);
        for (int k = 1; k <= 3; ++k) {
            if (level_6)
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
