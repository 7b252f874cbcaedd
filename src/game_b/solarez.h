#pragma once

#include "app/app_form.h"

namespace cosmo {

class Solarez : public AppForm {
public:
    explicit Solarez(App& app);

protected:
    void build() override;
};

} // namespace cosmo
