#pragma once

#include "app/app_form.h"

namespace cosmo {

class StartupForm : public AppForm {
  public:
    explicit StartupForm(App& app);

  protected:
    void build() override;
};

} // namespace cosmo
