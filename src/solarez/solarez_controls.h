#pragma once

#include "matching/matching_controls.h"

#include <array>

namespace cosmo {

class Form;
class RichTextBox;

// Every control of window B, created in its design state by
// build_solarez_controls. The pointers are valid while the window is loaded
// (and until the end of the event that unloads it). The board has positions
// 0..5; 6 serves the bonus question. The review shows three essays side by
// side.
struct SolarezControls : MatchingBoardControls<6, 7, 3> {
    std::array<RichTextBox*, 3> fact_list_rich {};
};

// Creates the window's controls (menus apart) in their design state.
SolarezControls build_solarez_controls(Form& form);

} // namespace cosmo
