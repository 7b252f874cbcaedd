#include "game_a/solartz.h"

namespace cosmo {

Solartz::Solartz(App& app) : AppForm(app, "solartz") {}

void Solartz::build() {
    set_caption("Cosmolark");
}

} // namespace cosmo
