#include "platform/rtf.h"

namespace cosmo {

// Placeholder reader: keeps the plain text outside control words.
RichText read_rtf(std::string_view rtf) {
    std::string out;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        char c = rtf[i];
        if (c == '{' || c == '}' || c == '\r' || c == '\n') continue;
        if (c == '\\') {
            std::size_t j = i + 1;
            while (j < rtf.size() && ((rtf[j] >= 'a' && rtf[j] <= 'z') || rtf[j] == '-' ||
                                      (rtf[j] >= '0' && rtf[j] <= '9')))
                ++j;
            std::string_view word = rtf.substr(i + 1, j - i - 1);
            if (word == "par") out += "\r\n";
            if (j < rtf.size() && rtf[j] == ' ') ++j;
            i = j - 1;
            continue;
        }
        out += c;
    }
    RichText result;
    result.set_plain(out);
    return result;
}

} // namespace cosmo
