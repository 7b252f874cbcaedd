#include "session/navigation.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "session/session.h"

namespace cosmo {

Form& window_for_level(Session& session, Level level) {
    switch (level_facts(level).window) {
    case LevelWindow::solar_iq:
        return session.window(WindowName::iq_test);
    case LevelWindow::solarez_study:
        return session.window(WindowName::study);
    case LevelWindow::solartz:
        return session.window(WindowName::solartz);
    case LevelWindow::solarez:
        break;
    }
    return session.window(WindowName::solarez);
}

void start_new_game(Session& session) {
    ProgramState& s = session.state;
    s.round_number = 0;
    s.subject_used.fill(0);
    s.new_game = true;
}

void load_window_for_level(Session& session, Level level) {
    start_new_game(session);
    window_for_level(session, level).load();
}

void hand_over_to_level_window(Session& session, Form& from) {
    session.state.leaving_by_program = true;
    from.unload();
    load_window_for_level(session, session.state.current_level);
}

bool ask_quit(Session& session) {
    MessageBoxRequest question;
    question.prompt = session.desktop.tx("Navigation", "Are You Sure You Want To Quit?");
    question.title = session.desktop.tx("Navigation", "Quit?");
    question.buttons = MessageButtons::yes_no;
    question.icon = MessageIcon::question;
    question.default_button = 2;
    return session.desktop.message_box(question) == answer_yes;
}

void show_good_bye(Session& session) {
    session.window(WindowName::good_bye).load();
    session.window(WindowName::good_bye).show();
}

bool confirm_close(Session& session) {
    if (session.state.leaving_by_program) return true;
    if (!ask_quit(session)) return false;
    show_good_bye(session);
    return true;
}

} // namespace cosmo
