#pragma once

#include "platform/form.h"

namespace cosmo {

class App;
class Image;
struct ProgramState;

// The hidden `hand_icon_image` whose picture every clickable control of the
// window shows as its mouse pointer.
Image& add_hand_icon(Form& form);

// A window of the game: a form that knows the program-wide state and the
// other windows.
class AppForm : public Form {
  public:
    AppForm(App& app, std::string name);

  protected:
    App& app() const { return app_; }
    ProgramState& state() const;

    // Left = (screen - window) / 2, top likewise less lift_twips (200 for most windows).
    void centre_on_screen(int lift_twips = 200);

  private:
    App& app_;
};

} // namespace cosmo
