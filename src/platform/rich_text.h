#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

enum class ParagraphAlignment : std::uint8_t { left, center, right };

// Character format of rich text. Zero / -1 fields mean "the box's default".
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    ParagraphAlignment alignment = ParagraphAlignment::left;
    std::int16_t half_points = 0; // font size in half points, 0 = default
    std::int16_t font = -1;       // index into RichText::fonts, -1 = default
    std::int32_t color = -1;      // RGB integer, -1 = default text colour

    bool operator==(const CharFormat&) const = default;
};

// Text with one format per character. Paragraphs end in CR LF, and every
// position counts the CR and the LF as one character each.
struct RichText {
    std::string text;
    std::vector<CharFormat> formats; // same length as text
    std::vector<std::string> fonts;  // font names referenced by CharFormat::font

    // Runs of equal format, for renderers and for the driver.
    struct Run {
        int start;
        int length;
        CharFormat format;
    };
    std::vector<Run> runs() const;

    // [start, length] of every maximal bold span.
    std::vector<std::pair<int, int>> bold_spans() const;

    // Replaces everything with plain text in the default format.
    void set_plain(std::string_view plain);

    // Clamps a selection to the text.
    void clamp(int& start, int& length) const;

    // Returns a copy of [start, start + length) with its formats.
    RichText slice(int start, int length) const;

    // Replaces [start, start + length) with the given rich text.
    void replace(int start, int length, const RichText& with);
};

} // namespace cosmo
