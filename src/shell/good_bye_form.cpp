#include "shell/good_bye_form.h"

#include "platform/desktop.h"
#include "platform/translation.h"
#include "session/session.h"
#include "session/sound_cues.h"

namespace cosmo {

GoodByeForm::GoodByeForm(Session& session) : AppForm(session, "Good_bye_form") {}

void GoodByeForm::build() {
    set_caption("Cosmolark");
    set_design_size(8400, 6300);

    Image& decoration = add_image("Image1");
    decoration.set_picture("goodbye_decoration.png");
    decoration.set_stretch(true);
    decoration.move(109, 128, 200, 120);

    goodbye_label_ = &add_label("goodbye_label");
    goodbye_label_->set_caption(fill(tx("GoodByeForm", "Goodbye, %1!!!"), {"player_name"}));
    goodbye_label_->move(20, 24, 512, 48);
    goodbye_label_->set_alignment(Alignment::center);
    goodbye_label_->set_font({"Times New Roman", 26, true, false});
    goodbye_label_->set_fore_color(yellow);

    Label& enjoy = add_label("enjoy_label");
    enjoy.set_caption(tx("GoodByeForm", "Hope you enjoyed playing!"));
    enjoy.move(20, 80, 512, 32);
    enjoy.set_alignment(Alignment::center);
    enjoy.set_font({"Times New Roman", 16, true, false});
    enjoy.set_fore_color(white);

    Image& face = add_image("happy_face_image");
    face.set_picture("smile.png");
    face.set_stretch(true);
    face.move(349, 140, 96, 96);

    exit_command_ = &add_button("exit_command");
    exit_command_->set_caption(tx("GoodByeForm", "Exit"));
    exit_command_->move(216, 292, 120, 34);
    exit_command_->set_font({"MS Sans Serif", 10, true, false});
    exit_command_->on_click = [this] { exit_clicked(); };
    exit_command_->set_default(true);

    add_hand_icon(*this);
}

void GoodByeForm::on_load() {
    set_picture("galaxy4.bmp");
    goodbye_label_->set_caption(
        fill(tx("GoodByeForm", "Goodbye, %1!!!"), {state().player_first_name}));
    centre_on_screen();
    exit_command_->set_mouse_pointer(pointer_custom);
}

void GoodByeForm::exit_clicked() {
    if (state().sound_is_on()) play_musica_cue(desktop());
    // Every window goes, without any window asking first.
    desktop().end_program();
}

} // namespace cosmo
