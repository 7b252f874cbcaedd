// Feeds arbitrary bytes to the RTF reader: whatever it reads must keep the
// rich-text rules (one format per character, font indexes inside the font
// table, line breaks only as CR LF pairs) and never grow beyond its input.
// Seeds: the help documents, data/*.rtf.

#include "platform/rtf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    const cosmo::RichText r = cosmo::read_rtf(rtf);
    if (r.formats.size() != r.text.size() || r.text.size() > size) std::abort();
    for (const cosmo::CharFormat& f : r.formats)
        if (f.font < -1 || f.font >= static_cast<int>(r.fonts.size()) || f.half_points < 0)
            std::abort();
    for (std::size_t i = 0; i < r.text.size(); ++i) {
        const bool cr_alone =
            r.text[i] == '\r' && (i + 1 == r.text.size() || r.text[i + 1] != '\n');
        const bool lf_alone = r.text[i] == '\n' && (i == 0 || r.text[i - 1] != '\r');
        if (cr_alone || lf_alone) std::abort();
    }
    return 0;
}
