#include "session/language_menu.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/translation.h"
#include "session/language_content.h"
#include "session/navigation.h"
#include "session/session.h"

#include <string>
#include <utility>
#include <vector>

namespace cosmo {

namespace {

void tell_cannot_switch(Desktop& desktop, const std::string& why) {
    MessageBoxRequest box;
    box.title = "Cosmolark";
    box.prompt = why;
    box.icon = MessageIcon::exclamation;
    desktop.message_box(box);
}

void switch_language(Session& session, Form& form, const std::string& code,
                     const std::function<void()>& restart) {
    Desktop& desktop = session.desktop;
    Host& host = desktop.host();
    const std::string before = host.language();
    if (code == before) return;
    if (!host.set_language(code)) {
        tell_cannot_switch(desktop,
                           desktop.tx("LanguageMenu", "This language cannot be loaded: "
                                                      "its files are missing or damaged."));
        return;
    }
    const std::string problem = read_language_content(session.state, desktop);
    if (!problem.empty()) {
        // The game goes on in the language it spoke, with that language's content.
        host.set_language(before);
        read_language_content(session.state, desktop);
        tell_cannot_switch(desktop, problem);
        return;
    }
    if (restart) restart();
    hand_over_to_level_window(session, form);
}

} // namespace

void add_language_entries(Session& session, Form& form, MenuItem& settings,
                          std::function<void()> restart) {
    Host& host = session.desktop.host();
    MenuItem& language =
        form.add_menu("language_menu", -1, form.tx("LanguageMenu", "Language"), &settings);
    const std::vector<Language> shipped = host.languages();
    const std::string in_use = host.language();
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        MenuItem& entry = form.add_menu("language_choice_menu", static_cast<int>(i),
                                        shipped[i].own_name, &language);
        entry.set_checked(shipped[i].code == in_use);
        entry.on_click = [&session, &form, code = shipped[i].code, restart] {
            switch_language(session, form, code, restart);
        };
    }
}

} // namespace cosmo
