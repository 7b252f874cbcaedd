// Solarez's own part of the round's last stages: the board's background
// and titles give way to the review, which carries the level in its caption.
#include "solarez/solarez.h"

#include "platform/index.h"
#include "platform/translation.h"

namespace cosmo {

void Solarez::leave_board() {
    set_back_color(white);
    for (std::size_t p = 0; p < c_.Shape1.size(); ++p)
        c_.capsule_title[p]->set_back_style(BackStyle::transparent);
}

void Solarez::after_continue() {
    set_picture("");
    set_caption(fill(tx("Solarez", "%1          Review Screen"), {caption()}));
}

// The reward grows where it stands.
int Solarez::reward_home_top() const {
    return c_.reward->top();
}

} // namespace cosmo
