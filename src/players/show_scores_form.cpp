#include "players/show_scores_form.h"

namespace cosmo {

ShowScoresForm::ShowScoresForm(App& app) : AppForm(app, "show_scores_form") {}

void ShowScoresForm::build() { set_caption("Cosmolark"); }

} // namespace cosmo
