#pragma once

#include "levels/level.h"
#include "session/app_form.h"

namespace cosmo {

class Label;
class CommandButton;

// The main menu for a new player: study, play or take the IQ test.
class WelcomeForm : public AppForm {
  public:
    explicit WelcomeForm(Session& session);

  protected:
    void build() override;
    void on_load() override;
    // Escape asks the quit question, the keyboard's way to leave the game
    // from here; Yes says goodbye as the sign-in's Exit does.
    void on_escape() override;

  private:
    // Sets the level and subject area, closes the menu and opens the activity.
    void open_activity(Level level);

    Label* goodbye_label_ = nullptr;
    CommandButton* study_command_ = nullptr;
    CommandButton* game_command_ = nullptr;
    CommandButton* iq_test_command_ = nullptr;
};

} // namespace cosmo
