#include "platform/rich_text.h"

#include <algorithm>

namespace cosmo {

std::vector<RichText::Run> RichText::runs() const {
    std::vector<Run> result;
    for (int i = 0; i < static_cast<int>(formats.size()); ++i) {
        if (!result.empty() && result.back().format == formats[i])
            ++result.back().length;
        else
            result.push_back({i, 1, formats[i]});
    }
    return result;
}

std::vector<std::pair<int, int>> RichText::bold_spans() const {
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < static_cast<int>(formats.size()); ++i) {
        if (!formats[i].bold) continue;
        if (!spans.empty() && spans.back().first + spans.back().second == i)
            ++spans.back().second;
        else
            spans.emplace_back(i, 1);
    }
    return spans;
}

void RichText::set_plain(std::string_view plain) {
    text.assign(plain);
    formats.assign(text.size(), CharFormat {});
    fonts.clear();
}

void RichText::clamp(int& start, int& length) const {
    int size = static_cast<int>(text.size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
}

RichText RichText::slice(int start, int length) const {
    clamp(start, length);
    RichText part;
    part.text = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    part.formats.assign(formats.begin() + start, formats.begin() + start + length);
    part.fonts = fonts;
    return part;
}

void RichText::replace(int start, int length, const RichText& with) {
    clamp(start, length);
    std::vector<CharFormat> incoming = with.formats;
    incoming.resize(with.text.size());
    // Font indexes of the incoming text refer to its own table: map them into ours.
    for (CharFormat& f : incoming) {
        if (f.font < 0 || f.font >= static_cast<int>(with.fonts.size())) {
            f.font = -1;
            continue;
        }
        const std::string& name = with.fonts[static_cast<std::size_t>(f.font)];
        auto it = std::find(fonts.begin(), fonts.end(), name);
        if (it == fonts.end()) it = fonts.insert(fonts.end(), name);
        f.font = static_cast<std::int16_t>(it - fonts.begin());
    }
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), with.text);
    formats.erase(formats.begin() + start, formats.begin() + start + length);
    formats.insert(formats.begin() + start, incoming.begin(), incoming.end());
}

} // namespace cosmo
