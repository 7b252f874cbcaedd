#include "app/good_bye_form.h"

namespace cosmo {

GoodByeForm::GoodByeForm(App& app) : AppForm(app, "Good_bye_form") {}

void GoodByeForm::build() {
    set_caption("Cosmolark");
}

} // namespace cosmo
