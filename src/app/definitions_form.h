#pragma once

#include "app/app_form.h"

namespace cosmo {

class DefinitionsForm : public AppForm {
  public:
    explicit DefinitionsForm(App& app);

  protected:
    void build() override;
};

} // namespace cosmo
