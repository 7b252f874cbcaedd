#pragma once

#include <string>

namespace cosmo {

// The content files (the catalogue, the essays, the picture descriptions and
// the help documents) are read by bare name from the content folder, which is
// the working folder. A language other than English keeps its own files, under
// the same names, in a folder named by its code beside them ("es/a1.txt"). A
// file the language does not have is read from the English ones, so that a
// translation can be used before it is complete.
std::string content_file(const std::string& language, const std::string& name);

} // namespace cosmo
