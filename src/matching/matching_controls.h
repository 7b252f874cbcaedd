#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace cosmo {

class CommandButton;
class Form;
class Image;
class Label;
class Shape;
class TextBox;
class Timer;

// The controls that both matching windows have alike: the status line, the
// stages after the board, the essay view's frame and buttons, the hand
// pointer picture and the two timers. Each window's own controls struct
// adds its board to these.
struct MatchingControls {
    // The status line.
    Image* status_bar_image = nullptr;
    Label* game_level_label = nullptr;
    Label* Problem_number_label = nullptr;
    Label* average_score_label = nullptr;
    Label* time_status_bonus = nullptr;
    Label* score_status_label = nullptr;
    Label* total_game_score_label = nullptr;
    Label* instruction_label = nullptr;

    // The end of a round.
    Label* one_hundred_percent = nullptr;
    Label* zany_label = nullptr;
    Label* zany_q = nullptr;
    Label* zany_e = nullptr;
    Image* Big_red_X = nullptr;
    Shape* correct_circle_shape = nullptr;
    Label* reward = nullptr;
    Label* GAME_OVER = nullptr;
    CommandButton* CONTINUE_COMMAND = nullptr;
    CommandButton* play_again_command = nullptr;

    // The essay view's frame and its "Go Back".
    TextBox* fact_list_background = nullptr;
    CommandButton* Command_off = nullptr;

    Image* hand_icon_image = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
};

// A matching window's controls with its board: Frames card frames, Places
// card places (edges, panels and pictures; the places past the frames serve
// the bonus question), twelve titles (the review reuses those past the
// board), the three name buttons and the review's Essays essay buttons.
template <std::size_t Frames, std::size_t Places, std::size_t Essays>
struct MatchingBoardControls : MatchingControls {
    std::array<Shape*, Frames> Shape1 {};
    std::array<Shape*, Places> card_border_shape {};
    std::array<Label*, Places> capsule_title_background {};
    std::array<Image*, Places> Image1 {};
    std::array<Label*, 12> capsule_title {};
    std::array<Label*, 3> correct_choice {};
    std::array<CommandButton*, Essays> command_facts {};
};

// A matching window's board controls, whatever their number: card frames,
// edges, panels, pictures and titles by card place, and the name buttons.
struct BoardView {
    std::span<Shape* const> frames;
    std::span<Shape* const> edges;
    std::span<Label* const> panels;
    std::span<Image* const> pictures;
    std::span<Label* const> titles;
    std::span<Label* const> names;
};

template <std::size_t Frames, std::size_t Places, std::size_t Essays>
BoardView board_view(const MatchingBoardControls<Frames, Places, Essays>& c) {
    return {c.Shape1, c.card_border_shape, c.capsule_title_background,
            c.Image1, c.capsule_title,     c.correct_choice};
}

// The module state of a matching window that is never reset, only
// overwritten: the average, the time bonus, the tick counters of the timed
// displays and the subjects of the pair under way.
struct MatchingKeptState {
    int average_score = 0;
    int time_bonus = 0;
    int display_ticks = 0;
    int finish_ticks = 0;
    int pair_shown_ticks = 0;
    int first_pick_subject = 0;
    int pick_subject = 0;
    int name_choice = 0;
};

// Creates the status line along the top edge (status bar picture of the
// given width) in its design state.
void build_status_line(Form& form, MatchingControls& c, int width);
// Creates the controls of the stages after the board, all hidden.
void build_round_end(Form& form, MatchingControls& c);
// Creates the essay view's frame and "Go Back" (hidden), the hand pointer
// picture and the timers (100 ms and 200 ms).
void build_essay_frame_and_timers(Form& form, MatchingControls& c);

} // namespace cosmo
