#pragma once

#include <QString>

#include <string>

namespace cosmo {

// A file the game names by its bare name in the working folder. The exact
// name wins; otherwise the same name in another case ("x.BMP" finds "x.bmp"),
// since the game was written for a file system that ignores case. Empty when
// there is no such file.
QString locate_content_file(const std::string& file);

} // namespace cosmo
