#include "app/navigation.h"

#include "app/app.h"
#include "app/good_bye_form.h"
#include "game_a/solartz.h"
#include "game_b/solarez.h"
#include "iq_test/solar_iq.h"
#include "platform/desktop.h"
#include "study/solarez_study.h"

namespace cosmo {

Form& window_for_level(App& app, int level) {
    switch (level) {
    case -1:
        return *app.solar_iq;
    case 0:
        return *app.solarez_study;
    case 4:
    case 5:
    case 7:
        return *app.solartz;
    default:
        return *app.solarez;
    }
}

void load_window_for_level(App& app, int level) {
    window_for_level(app, level).load();
}

void hand_over_to_level_window(App& app, Form& from) {
    app.state.leaving_by_program = -1;
    from.unload();
    load_window_for_level(app, app.state.current_level);
}

bool ask_quit(App& app) {
    MessageBoxRequest question;
    question.prompt = "Are You Sure You Want To Quit?";
    question.title = "Quit?";
    question.buttons = MessageButtons::yes_no;
    question.icon = MessageIcon::question;
    question.default_button = 2;
    return app.desktop.message_box(question) == answer_yes;
}

void show_good_bye(App& app) {
    app.good_bye_form->load();
    app.good_bye_form->show();
}

bool confirm_close(App& app) {
    if (app.state.leaving_by_program == -1) return true;
    if (!ask_quit(app)) return false;
    show_good_bye(app);
    return true;
}

} // namespace cosmo
