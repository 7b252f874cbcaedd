#include "players/name_form.h"

namespace cosmo {

NameForm::NameForm(App& app) : AppForm(app, "name_form") {}

void NameForm::build() { set_caption(" Cosmolark"); }

} // namespace cosmo
