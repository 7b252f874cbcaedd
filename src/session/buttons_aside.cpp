#include "session/buttons_aside.h"

#include "platform/controls.h"

#include <utility>

namespace cosmo {

void ButtonsAside::step_aside(std::vector<CommandButton*> buttons) {
    buttons_ = std::move(buttons);
    were_visible_.clear();
    for (CommandButton* b : buttons_) {
        were_visible_.push_back(b->visible());
        b->hide();
    }
}

void ButtonsAside::come_back() {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->set_visible(were_visible_[i]);
    buttons_.clear();
    were_visible_.clear();
}

} // namespace cosmo
