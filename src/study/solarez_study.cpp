#include "study/solarez_study.h"

namespace cosmo {

SolarezStudy::SolarezStudy(App& app) : AppForm(app, "solarez_study") {}

void SolarezStudy::build() { set_caption("Cosmolark"); }

} // namespace cosmo
