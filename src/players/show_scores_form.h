#pragma once

#include "app/app_form.h"

namespace cosmo {

class ShowScoresForm : public AppForm {
public:
    explicit ShowScoresForm(App& app);

protected:
    void build() override;
};

} // namespace cosmo
