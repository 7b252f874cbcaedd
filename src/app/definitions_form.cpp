#include "app/definitions_form.h"

namespace cosmo {

DefinitionsForm::DefinitionsForm(App& app) : AppForm(app, "definitions_form") {}

void DefinitionsForm::build() {
    set_caption("Cosmolark Help");
}

} // namespace cosmo
