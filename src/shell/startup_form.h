#pragma once

#include "session/app_form.h"

namespace cosmo {

class Label;

// The colours of a title label and of its shadow at one step of the intro's
// fade: the text goes from blue to yellow while the shadow goes from blue to
// black, over steps 0..10 (f = step / 10).
struct FadeColours {
    int text;
    int shadow;
};
FadeColours fade_colours(int step);

// The title window: checks the screen, reads the content and the player list,
// sets the program-wide defaults, then plays a short intro before sign-in.
class StartupForm : public AppForm {
  public:
    explicit StartupForm(Session& session);

  protected:
    void build() override;
    void on_load() override;
    void on_key_press(int key) override;

  private:
    // False when the player chose to stop at the screen-size warning.
    bool screen_check_passed();
    void timer_tick();
    // Unloads the title window and opens sign-in.
    void leave();

    int title_tick_ = 0;
    Label* brightwell_label_ = nullptr;
    Label* brightwell_label_black_ = nullptr;
    Label* tolvane_label_ = nullptr;
    Label* tolvane_black_label_ = nullptr;
    Control* bulb_left_ = nullptr;
    Control* bulb_right_ = nullptr;
};

} // namespace cosmo
