#include "platform/display_menu.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/host.h"

namespace cosmo {

void add_display_entries(Form& form, MenuItem& settings) {
    Host& host = form.desktop().host();
    MenuItem& full_screen = form.add_menu("full_screen_menu", -1,
                                          form.tx("DisplayMenu", "Full Screen\tF11"), &settings);
    MenuItem& original_size =
        form.add_menu("original_size_menu", -1, form.tx("DisplayMenu", "Original Size"), &settings);
    auto show_state = [&host, &full_screen, &original_size] {
        full_screen.set_checked(host.full_screen());
        original_size.set_checked(host.original_size());
    };
    show_state();
    // F11 changes full-screen mode outside the game: opening the menu shows
    // where things stand.
    settings.on_click = show_state;
    full_screen.on_click = [&host, show_state] {
        host.set_full_screen(!host.full_screen());
        show_state();
    };
    original_size.on_click = [&host, show_state] {
        host.set_original_size(!host.original_size());
        show_state();
    };
}

} // namespace cosmo
