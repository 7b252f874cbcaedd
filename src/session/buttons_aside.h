#pragma once

#include <vector>

namespace cosmo {

class CommandButton;

// Buttons are real widgets, drawn above every painted control: while a panel
// covers a window they step aside, and each comes back as it was when the
// panel goes (a button hidden before stays hidden).
class ButtonsAside {
  public:
    // Hides the buttons, remembering which of them were showing.
    void step_aside(std::vector<CommandButton*> buttons);
    // Gives each button back the visibility it had when it stepped aside;
    // nothing when none stepped aside since the last return.
    void come_back();

  private:
    std::vector<CommandButton*> buttons_;
    std::vector<bool> were_visible_;
};

} // namespace cosmo
