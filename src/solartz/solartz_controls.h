#pragma once

#include "matching/matching_controls.h"

namespace cosmo {

class Form;
class RichTextBox;

// Every control of window A, created in its design state by
// build_solartz_controls. The pointers are valid while the window is loaded
// (and until the end of the event that unloads it).
// The board has twelve card places (4, 5 and 6 also serve the bonus
// question; the review reuses frames, titles and pictures). The review has
// one essay view for six essay buttons.
struct SolartzControls : MatchingBoardControls<12, 12, 6> {
    RichTextBox* fact_list_rich = nullptr;
};

// Creates the window's controls (menus apart) in their design state.
SolartzControls build_solartz_controls(Form& form);

} // namespace cosmo
