#include "app/welcome_form.h"

namespace cosmo {

WelcomeForm::WelcomeForm(App& app) : AppForm(app, "welcome_form") {}

void WelcomeForm::build() {
    set_caption(" Welcome to Cosmolark !");
}

} // namespace cosmo
