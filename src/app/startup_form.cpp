#include "app/startup_form.h"

namespace cosmo {

StartupForm::StartupForm(App& app) : AppForm(app, "startup_form") {}

void StartupForm::build() {
    set_caption("Cosmolark");
}

} // namespace cosmo
