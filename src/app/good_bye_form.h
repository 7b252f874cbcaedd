#pragma once

#include "app/app_form.h"

namespace cosmo {

class GoodByeForm : public AppForm {
  public:
    explicit GoodByeForm(App& app);

  protected:
    void build() override;
};

} // namespace cosmo
