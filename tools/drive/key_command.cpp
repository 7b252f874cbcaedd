#include "key_command.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/nav_keys.h"

namespace cosmo {

std::string keydown_command(Desktop& desktop, const std::string& arguments) {
    auto space = arguments.find(' ');
    if (space == std::string::npos) return "error: keydown needs FORM and KEY";
    std::string form_name = arguments.substr(0, space);
    std::string key_name = arguments.substr(space + 1);
    Form* form = desktop.find_form(form_name);
    if (!form) return "error: unknown form " + form_name;
    auto key = nav_key_named(key_name);
    if (!key) return "error: unknown key " + key_name;
    if (!form->loaded()) return "error: form " + form_name + " is not loaded";
    Desktop::EventScope scope {desktop};
    form->key_down(*key);
    return "ok";
}

} // namespace cosmo
