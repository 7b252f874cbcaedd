#include "iq_test/solar_iq.h"

namespace cosmo {

SolarIq::SolarIq(App& app) : AppForm(app, "solar_iq") {}

void SolarIq::build() { set_caption("Cosmolark"); }

} // namespace cosmo
