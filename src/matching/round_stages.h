#pragma once

#include "matching/card_board.h"
#include "platform/controls.h"

#include <functional>

namespace cosmo {

class Control;
class Label;
struct MatchingControls;

// The stages of a round of a matching window, from the board to the review.
enum class RoundStage {
    board,          // cards in play, up to the pause after the last pair
    perfect,        // "100 Percent Correct!!!" on show
    bonus_question, // the bonus question waits for its answer
    bonus_answered, // the answer marked, "Continue" waits
    review_next,    // the review follows on the next tick of Timer2
    game_over_next, // the last round: "Game Over" follows on the next tick
    game_over,      // "Game Over" on show, then the review
    review,
};

// The card's title keeps what the card shows in its tag ("1" a picture, "0"
// anything else).
void set_card_kind(Label& title, CardKind kind);

// "Continue" after the bonus answer: the marks, the question and the button
// go; the review's button gets "Continue" unless the game ends with this
// round (it reads "Show Scores Summary"), and shows at once unless the game
// ends (which shows "Game Over" first).
void continue_after_bonus(const MatchingControls& c, bool game_ends);

// Wires the click handlers of the cards' titles and pictures: click(i) for
// card place i.
template <typename Titles, typename Pictures, typename Click>
void wire_card_clicks(Titles& titles, Pictures& pictures, int cards, Click click) {
    for (int i = 0; i < cards; ++i) {
        auto& title = *titles[static_cast<unsigned>(i)];
        title.on_click = [click, i] { click(i); };
        auto& picture = *pictures[static_cast<unsigned>(i)];
        picture.on_click = [click, i] { click(i); };
        title.share_focus_with(picture);
    }
}

// A wrong name at the levels that name their pairs: its button turns red
// and the instruction line says "Oops! Wrong answer! Try again.".
void mark_wrong_name(const MatchingControls& c, Label& button);

// The handlers of a matching window's round-end buttons and timers.
struct RoundHandlers {
    std::function<void()> continue_click;
    std::function<void()> play_again_click;
    std::function<void()> close_essay_view;
    std::function<void()> timer1_tick;
    std::function<void()> timer2_tick;
};
void wire_round_handlers(const MatchingControls& c, const RoundHandlers& handlers);

// Wires click(j) to each control j of an array (name and essay buttons).
template <typename Controls, typename Click>
void wire_indexed_clicks(Controls& controls, Click click) {
    for (unsigned j = 0; j < controls.size(); ++j)
        controls[j]->on_click = [click, j] { click(static_cast<int>(j)); };
}

// A card place reacts (hand pointer) or not (pointer 12) on title and picture.
template <typename Controls> void set_card_pointer(const Controls& c, int p, int pointer) {
    c.capsule_title[static_cast<unsigned>(p)]->set_mouse_pointer(pointer);
    c.Image1[static_cast<unsigned>(p)]->set_mouse_pointer(pointer);
}

} // namespace cosmo
