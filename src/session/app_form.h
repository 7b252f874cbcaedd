#pragma once

#include "platform/form.h"

namespace cosmo {

class Session;
class Image;
struct ProgramState;

// The hidden `hand_icon_image` whose picture every clickable control of the
// window shows as its mouse pointer.
Image& add_hand_icon(Form& form);

// A window of the game: a form that knows the program-wide state and the
// other windows.
class AppForm : public Form {
  public:
    AppForm(Session& session, std::string name);

  protected:
    Session& session() const { return session_; }
    ProgramState& state() const;

    // Left = (screen - window) / 2, top likewise less lift_twips (200 for most windows).
    void centre_on_screen(int lift_twips = 200);

  private:
    Session& session_;
};

} // namespace cosmo
