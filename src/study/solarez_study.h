#pragma once

#include "app/app_form.h"

namespace cosmo {

class SolarezStudy : public AppForm {
public:
    explicit SolarezStudy(App& app);

protected:
    void build() override;
};

} // namespace cosmo
