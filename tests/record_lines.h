#pragma once

#include "temp_folder.h"

#include <string>
#include <vector>

namespace cosmo::testing {

// The lines of the player file in a test's folder, without their CR LF.
inline std::vector<std::string> record_lines(const TempFolder& folder) {
    std::vector<std::string> lines;
    const std::string text = folder.read("cosmolark.txt");
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace cosmo::testing
