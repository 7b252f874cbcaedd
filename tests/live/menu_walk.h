#pragma once

#include <QString>

#include <functional>
#include <string>

namespace cosmo::live {

// Picks every entry of every menu of every window that has a menu bar, once
// each, in a window opened afresh for the pick; every message box gets its
// default answer. Returns the number of faults found (a pick after which no
// window shows while the program runs, or a menu that differs between two
// openings of one window); a crash or a sanitizer report ends the run.
int walk_menus(const std::string& player_file, const std::function<void(const QString&)>& log);

} // namespace cosmo::live
