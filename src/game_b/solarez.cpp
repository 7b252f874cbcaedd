#include "game_b/solarez.h"

namespace cosmo {

Solarez::Solarez(App& app) : AppForm(app, "solarez") {}

void Solarez::build() { set_caption("Cosmolark"); }

} // namespace cosmo
