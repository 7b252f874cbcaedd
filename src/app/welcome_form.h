#pragma once

#include "app/app_form.h"

namespace cosmo {

class WelcomeForm : public AppForm {
  public:
    explicit WelcomeForm(App& app);

  protected:
    void build() override;
};

} // namespace cosmo
