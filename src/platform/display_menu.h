#pragma once

namespace cosmo {

class Form;
class MenuItem;

// Two entries of a Settings menu that change how the windows are shown:
// "Full Screen" (also F11), and "Original Size", which shows the windows at
// the size they were made for instead of scaled to the screen. Their check
// marks follow the host whenever the menu opens.
void add_display_entries(Form& form, MenuItem& settings);

} // namespace cosmo
