#pragma once

#include "content_check.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// The names a picture description must not hold for a subject: the whole
// name without a leading article ("The", "La"), and the singular of a
// one-word plural name ("Comets": "comets", "comet"; "Asteroides":
// "asteroides", "asteroide"). Lower case.
std::vector<std::string> names_to_avoid(std::string_view subject_name,
                                        const Language& language = english());

// True when text holds name as whole words, in any case, maybe followed by a
// plural "s" or "es".
bool names(std::string_view text, std::string_view name);

// Checks the picture descriptions of a content folder: the file is there,
// every line is a record, each of the 38 subjects has exactly its one
// description and no other, and no description names its own subject or any
// other subject, as the language names them. A description in UTF-8 is read
// as the Windows-1252 text it stands for (the game reads either).
std::vector<Fault> check_picture_descriptions(const std::filesystem::path& folder,
                                              const Language& language = english());

} // namespace cosmo::content_check
