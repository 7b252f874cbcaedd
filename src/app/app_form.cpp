#include "app/app_form.h"

#include "app/app.h"
#include "platform/desktop.h"

namespace cosmo {

Image& add_hand_icon(Form& form) {
    Image& hand = form.add_image("hand_icon_image");
    hand.set_picture("hand.png");
    int size = form.controls_in_twips() ? 32 * twips_per_pixel : 32;
    hand.move(0, 0, size, size);
    hand.hide();
    return hand;
}

AppForm::AppForm(App& app, std::string name) : Form(app.desktop, std::move(name)), app_ {app} {}

ProgramState& AppForm::state() const {
    return app_.state;
}

void AppForm::centre_on_screen(int lift_twips) {
    Host& host = desktop().host();
    move((host.screen_width_twips() - width()) / 2,
         (host.screen_height_twips() - height()) / 2 - lift_twips);
}

} // namespace cosmo
