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

// The window size of solar_iq in twips.
inline constexpr int solar_iq_width_twips = 11820;
inline constexpr int solar_iq_height_twips = 8415;
// The essay box's top: below the clue label (top 36, 65 high) and a pixel
// more, so that the box never covers a clue's last line.
inline constexpr int essay_top = 104;

// Every control of the IQ test window, created in its design state by
// build_solar_iq_controls. The pointers are valid while the window is loaded
// (and until the end of the event that unloads it).
struct SolarIqControls {
    // The status line along the top edge.
    Image* status_bar_image = nullptr;
    Label* game_level_label = nullptr;
    Label* Problem_number_label = nullptr;
    Label* average_score_label = nullptr;
    Label* time_status_bonus = nullptr;
    Label* score_status_label = nullptr;
    Label* total_game_score_label = nullptr;
    Label* instruction_label = nullptr;

    Label* question_label = nullptr;

    // The grid of up to nine answer cards.
    std::array<Shape*, 9> Shape1 {};
    std::array<Shape*, 9> card_border_shape {};
    std::array<Label*, 9> capsule_title_background {};
    std::array<Image*, 9> Image1 {};
    std::array<Label*, 9> capsule_title {};

    // The verdict.
    Shape* correct_circle_shape = nullptr;
    Image* Big_red_X = nullptr;
    Label* reward = nullptr;
    Label* GAME_OVER = nullptr;
    CommandButton* CONTINUE_COMMAND = nullptr;

    // The explanation.
    TextBox* fact_list_background = nullptr;
    RichTextBox* fact_list_rich = nullptr;

    Image* hand_icon_image = nullptr;
};

// Creates the window's controls (menus apart) in their design state.
SolarIqControls build_solar_iq_controls(Form& form);

} // namespace cosmo
