// Feeds arbitrary bytes to the catalogue reader and checks what the tables
// must always hold afterwards.

#include "content/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cosmo::Catalogue c;
    cosmo::load_category_tables(c);
    cosmo::CatalogueLines lines;
    cosmo::load_catalogue_text(c, text, &lines);

    const std::size_t subjects = c.subject_names.size();
    if (subjects < 61 || c.subject_item_count.size() != subjects ||
        c.item_texts.size() != subjects || c.subject_extra_1.size() != subjects ||
        c.subject_extra_2.size() != subjects)
        std::abort();
    if (lines.item_lines_read > 1000) std::abort();
    int total_lines = 1;
    for (char ch : text)
        total_lines += ch == '\n' || ch == '\r';
    for (std::size_t n = 0; n < subjects; ++n) {
        const int count = c.subject_item_count[n];
        if (count < 0 || static_cast<std::size_t>(count) >= c.item_texts[n].size()) std::abort();
        for (int k = 1; k <= count; ++k) {
            if (c.item_texts[n][k].find(';') != std::string::npos) std::abort();
            if (c.item_number_a[n][k] < 0 || c.item_number_a[n][k] > 99) std::abort();
            if (c.item_number_b[n][k] < 0 || c.item_number_b[n][k] > 99) std::abort();
        }
        if (c.subject_extra_1[n].find(';') != std::string::npos) std::abort();
        if (c.subject_extra_2[n].find(';') != std::string::npos) std::abort();
        if (n < lines.subject_line.size() && lines.subject_line[n] > total_lines) std::abort();
        if (n < lines.item_line.size())
            for (int line : lines.item_line[n])
                if (line < 0 || line > total_lines) std::abort();
    }
    return 0;
}
