#pragma once

#include "session/app_form.h"

namespace cosmo {

class Label;
class CommandButton;

// The last window of a run the player ends: says goodbye by name; Exit ends
// the program.
class GoodByeForm : public AppForm {
  public:
    explicit GoodByeForm(Session& session);

  protected:
    void build() override;
    void on_load() override;

  private:
    void exit_clicked();

    Label* goodbye_label_ = nullptr;
    CommandButton* exit_command_ = nullptr;
};

} // namespace cosmo
