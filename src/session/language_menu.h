#pragma once

#include <functional>

namespace cosmo {

class Form;
class MenuItem;
class Session;

// Settings > Language: every language the game is shipped in, each in its own
// name ("English", "Español"), the one in use checked. Choosing another
// switches the game at once and remembers the choice for the next start: the
// content of that language is read and the window starts afresh in it, as
// after choosing a level (restart clears the window's game first). A
// language that cannot be loaded leaves everything as it was and says so.
void add_language_entries(Session& session, Form& form, MenuItem& settings,
                          std::function<void()> restart);

} // namespace cosmo
