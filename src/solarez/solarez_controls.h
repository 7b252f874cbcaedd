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

// The window size of solarez in twips.
inline constexpr int solarez_width_twips = 11820;
inline constexpr int solarez_height_twips = 8415;

// Every control of window B, created in its design state by
// build_solarez_controls. The pointers are valid while the window is loaded
// (and until the end of the event that unloads it).
struct SolarezControls : MatchingControls {
    // The board (positions 0..5; 6 serves the bonus question; the review
    // reuses the titles up to 11).
    std::array<Shape*, 6> Shape1 {};
    std::array<Shape*, 7> card_border_shape {};
    std::array<Label*, 7> capsule_title_background {};
    std::array<Image*, 7> Image1 {};
    std::array<Label*, 12> capsule_title {};
    std::array<Label*, 3> correct_choice {};

    // The review screen's essays.
    std::array<RichTextBox*, 3> fact_list_rich {};
    std::array<CommandButton*, 3> command_facts {};
};

// Creates the window's controls (menus apart) in their design state.
SolarezControls build_solarez_controls(Form& form);

} // namespace cosmo
