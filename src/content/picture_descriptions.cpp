#include "content/picture_descriptions.h"

#include "platform/seqfile.h"

#include <array>

namespace cosmo {

namespace {

// Subjects are numbered as the catalogue's tables are sized.
constexpr int max_subject = 60;

} // namespace

const std::string& PictureDescriptions::of(int subject) const {
    static const std::string none;
    if (subject < 0 || static_cast<std::size_t>(subject) >= text.size()) return none;
    return text[static_cast<std::size_t>(subject)];
}

PictureDescriptions read_picture_descriptions(std::string_view text) {
    PictureDescriptions out;
    out.text.resize(max_subject + 1);
    out.line.resize(max_subject + 1);
    std::size_t start = 0;
    int line_number = 0;
    while (start < text.size()) {
        std::size_t next = 0;
        const std::size_t end = find_line_end(text, start, next);
        const std::string_view line = text.substr(start, end - start);
        start = next;
        ++line_number;
        std::array<SeqField, 3> fields {};
        const int count = split_fields(line, fields.data(), static_cast<int>(fields.size()));
        if (count == 0) continue; // a blank line
        const auto number = parse_number(fields[0].text);
        const bool good = count == 2 && !fields[0].quoted && number && fields[1].quoted &&
                          !fields[1].text.empty() && *number >= 1 && *number <= max_subject &&
                          *number == static_cast<int>(*number);
        if (!good) {
            out.bad_lines.push_back(line_number);
            continue;
        }
        const auto subject = static_cast<std::size_t>(*number);
        out.text[subject] = std::string {fields[1].text};
        out.line[subject] = line_number;
    }
    return out;
}

PictureDescriptions load_picture_descriptions(const std::string& file) {
    const std::optional<std::string> text = read_whole_file(file);
    return read_picture_descriptions(text ? std::string_view {*text} : std::string_view {});
}

} // namespace cosmo
