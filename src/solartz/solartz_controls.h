#pragma once

#include "matching/matching_controls.h"

#include <array>

namespace cosmo {

class CommandButton;
class Form;
class Image;
class Label;
class RichTextBox;
class Shape;

// The window size of solartz in twips: tall enough for the three rows of
// cards and the instruction line under them.
inline constexpr int solartz_width_twips = 11700;
inline constexpr int solartz_height_twips = 8415;

// Every control of window A, created in its design state by
// build_solartz_controls. The pointers are valid while the window is loaded
// (and until the end of the event that unloads it).
struct SolartzControls : MatchingControls {
    // The board: twelve card places (4, 5 and 6 also serve the bonus
    // question; the review reuses frames, titles and pictures).
    std::array<Shape*, 12> Shape1 {};
    std::array<Shape*, 12> card_border_shape {};
    std::array<Label*, 12> capsule_title_background {};
    std::array<Image*, 12> Image1 {};
    std::array<Label*, 12> capsule_title {};
    std::array<Label*, 3> correct_choice {};

    // The review screen's essay view and buttons.
    RichTextBox* fact_list_rich = nullptr;
    std::array<CommandButton*, 6> command_facts {};
};

// Creates the window's controls (menus apart) in their design state.
SolartzControls build_solartz_controls(Form& form);

} // namespace cosmo
