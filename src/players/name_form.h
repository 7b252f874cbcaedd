#pragma once

#include "app/app_form.h"

namespace cosmo {

class NameForm : public AppForm {
public:
    explicit NameForm(App& app);

protected:
    void build() override;
};

} // namespace cosmo
