#pragma once

#include "app/app_form.h"

namespace cosmo {

class Solartz : public AppForm {
  public:
    explicit Solartz(App& app);

  protected:
    void build() override;
};

} // namespace cosmo
