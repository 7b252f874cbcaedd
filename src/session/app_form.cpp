#include "session/app_form.h"

#include "platform/desktop.h"
#include "session/session.h"

namespace cosmo {

Image& add_hand_icon(Form& form) {
    Image& hand = form.add_image("hand_icon_image");
    hand.set_picture("hand.png");
    int size = form.controls_in_twips() ? 32 * twips_per_pixel : 32;
    hand.move(0, 0, size, size);
    hand.hide();
    return hand;
}

AppForm::AppForm(Session& session, std::string name)
    : Form(session.desktop, std::move(name)), session_ {session} {}

ProgramState& AppForm::state() const {
    return session_.state;
}

void AppForm::centre_on_screen(int lift_twips) {
    Host& host = desktop().host();
    move((host.screen_width_twips() - width()) / 2,
         (host.screen_height_twips() - height()) / 2 - lift_twips);
}

} // namespace cosmo
