#pragma once

#include <functional>

namespace cosmo {

class Control;
class Label;
struct MatchingControls;

// What a card of the board shows. The card's title keeps it in its tag ("1"
// a picture, "0" anything else).
enum class CardKind { text, picture };
void set_card_kind(Label& title, CardKind kind);
CardKind card_kind(const Label& title);

// The timed displays that open every Timer1 tick of a matching window: the
// growing reward, "Game Over" (four seconds, then the review's button shows
// and build_review runs) and "100 Percent Correct!!!" (two seconds, then
// show_bonus runs). Returns true when the tick ends there.
bool timed_displays_tick(const MatchingControls& c, int& display_ticks, int reward_top,
                         const std::function<void()>& build_review,
                         const std::function<void()>& show_bonus);

// "Continue" after the bonus answer: the marks, the question and the button
// go; the review's button gets "Continue" unless it already reads "Show
// Scores Summary", and shows at once unless this is the last round (which
// shows "Game Over" first). Returns false when the button was not on show.
bool continue_after_bonus(const MatchingControls& c, bool last_round);

// Wires the click handlers of the cards' titles and pictures: click(i,
// control) for card place i.
template <typename Titles, typename Pictures, typename Click>
void wire_card_clicks(Titles& titles, Pictures& pictures, int cards, Click click) {
    for (int i = 0; i < cards; ++i) {
        auto& title = *titles[static_cast<unsigned>(i)];
        title.on_click = [click, i, &title] { click(i, title); };
        auto& picture = *pictures[static_cast<unsigned>(i)];
        picture.on_click = [click, i, &picture] { click(i, picture); };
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
