#pragma once

#include "app/app_form.h"

namespace cosmo {

class SolarIq : public AppForm {
public:
    explicit SolarIq(App& app);

protected:
    void build() override;
};

} // namespace cosmo
