#pragma once

#include "content_check.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo::content_check {

// The names a picture description must not hold for a subject: the whole
// name without a leading "The", and the singular of a one-word plural name
// ("Comets": "comets", "comet"). Lower case.
std::vector<std::string> names_to_avoid(std::string_view subject_name);

// True when text holds name as whole words, in any case, maybe followed by a
// plural "s" or "es".
bool names(std::string_view text, std::string_view name);

// Checks the picture descriptions of a content folder: the file is there,
// every line is a record, each of the 38 subjects has exactly its one
// description and no other, and no description names its own subject or any
// other subject.
std::vector<Fault> check_picture_descriptions(const std::filesystem::path& folder);

} // namespace cosmo::content_check
