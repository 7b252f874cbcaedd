#pragma once

#include <string>

namespace cosmo {

class Desktop;

// `keydown FORM KEY`: a key as the keyboard gives it, through the window's
// own key path (focus moves, activation). Returns the command's answer.
std::string keydown_command(Desktop& desktop, const std::string& arguments);

} // namespace cosmo
