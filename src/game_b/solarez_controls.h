#pragma once

#include <array>

namespace cosmo {

class CommandButton;
class Form;
class Image;
class Label;
class RichTextBox;
class Shape;
class TextBox;
class Timer;

// The window size of solarez in twips.
inline constexpr int solarez_width_twips = 11820;
inline constexpr int solarez_height_twips = 8415;

// Every control of window B, created in its design state by
// build_solarez_controls. The pointers are valid while the window is loaded
// (and until the end of the event that unloads it).
struct SolarezControls {
    // The status line.
    Image* status_bar_image = nullptr;
    Label* game_level_label = nullptr;
    Label* Problem_number_label = nullptr;
    Label* average_score_label = nullptr;
    Label* time_status_bonus = nullptr;
    Label* score_status_label = nullptr;
    Label* total_game_score_label = nullptr;
    Label* instruction_label = nullptr;

    // The board (positions 0..5; 6 serves the bonus question; the review
    // reuses the titles up to 11).
    std::array<Shape*, 6> Shape1 {};
    std::array<Shape*, 7> card_border_shape {};
    std::array<Label*, 7> capsule_title_background {};
    std::array<Image*, 7> Image1 {};
    std::array<Label*, 12> capsule_title {};
    std::array<Label*, 3> correct_choice {};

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

    // The review screen and its essay view.
    TextBox* fact_list_background = nullptr;
    std::array<RichTextBox*, 3> fact_list_rich {};
    std::array<CommandButton*, 3> command_facts {};
    CommandButton* Command_off = nullptr;

    Image* hand_icon_image = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
};

// Creates the window's controls (menus apart) in their design state.
SolarezControls build_solarez_controls(Form& form);

} // namespace cosmo
