#include "platform/content_files.h"

#include <filesystem>
#include <system_error>

namespace cosmo {

std::string content_file(const std::string& language, const std::string& name) {
    if (language.empty() || language == "en") return name;
    std::string localized = language;
    localized += '/';
    localized += name;
    std::error_code error;
    if (std::filesystem::is_regular_file(localized, error)) return localized;
    return name;
}

} // namespace cosmo
