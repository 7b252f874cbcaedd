/*
 * Reads what a card shows from the catalogue tables with bounds checks, names a subject's picture
 * file, and estimates how wide a name prints in capitals of bold Arial. name_print_width sums
 * letter widths, name_line_width finds the most even break at a blank, and name_font_size compares
 * that line with widest_name_line to choose a size.
 */
#include "content/card_text.h"

#include "content/catalogue.h"

#include <algorithm>

namespace cosmo {

namespace {

// A negative or too large subject or item gives nullptr, which the callers turn into "" or 0.
template <typename T>
const T* item_at(const std::vector<std::vector<T>>& table, int subject, int item) {
    if (subject < 0 || item < 0 || subject >= static_cast<int>(table.size())) return nullptr;
    const auto& row = table[static_cast<std::size_t>(subject)];
    if (item >= static_cast<int>(row.size())) return nullptr;
    return &row[static_cast<std::size_t>(item)];
}

} // namespace

// The names are a flat table, so they get a check of their own instead of item_at.
std::string subject_name(const Catalogue& catalogue, int subject) {
    if (subject < 0 || subject >= static_cast<int>(catalogue.subject_names.size())) return {};
    return catalogue.subject_names[static_cast<std::size_t>(subject)];
}

std::string clue_text(const Catalogue& catalogue, int subject, int item) {
    const std::string* text = item_at(catalogue.item_texts, subject, item);
    return text ? *text : std::string {};
}

int clue_paragraph(const Catalogue& catalogue, int subject, int item) {
    // The paragraph and sentence are the first and second two-digit numbers the catalogue reads
    // from an item line.
    const int* n = item_at(catalogue.item_number_a, subject, item);
    return n ? *n : 0;
}

int clue_sentence(const Catalogue& catalogue, int subject, int item) {
    const int* n = item_at(catalogue.item_number_b, subject, item);
    return n ? *n : 0;
}

// No bounds check and no padding: subject 7 gives "zsolar7.BMP".
std::string subject_picture(int subject) {
    return "zsolar" + std::to_string(subject) + ".BMP";
}

int name_print_width(const std::string& name) {
    // Bold Arial's capitals A..Z, in thousandths of an em.
    static constexpr int capitals[26] = {722, 722, 722, 722, 667, 611, 778, 722, 278,
                                         556, 722, 611, 833, 722, 778, 667, 778, 722,
                                         667, 611, 722, 667, 944, 667, 667, 611};
    // Windows-1252 (and the second byte of UTF-8) capitals with accents,
    // from 0xC0: the letter each is written on.
    static constexpr char accented[32] = {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E',
                                          'E', 'I', 'I', 'I', 'I', 'D', 'N', 'O', 'O', 'O', 'O',
                                          'O', 'X', 'O', 'U', 'U', 'U', 'U', 'Y', 'P', 'S'};
    // Each byte goes through the steps in order: a UTF-8 pair starting with C3 becomes one byte,
    // an accented capital becomes its letter, a small letter becomes a capital, and then the width
    // is looked up.
    int width = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {
            // UTF-8: C3 80..9F are the same capitals.
            c = static_cast<unsigned char>(static_cast<unsigned char>(name[++i]) + 0x40);
        }
        if (c >= 0xC0 && c < 0xE0) c = static_cast<unsigned char>(accented[c - 0xC0]);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        // A blank or full stop counts 278, a hyphen 333, an apostrophe 238, and any other
        // character as wide as a wide capital, 722.
        if (c >= 'A' && c <= 'Z')
            width += capitals[c - 'A'];
        else if (c == ' ' || c == '.')
            width += 278;
        else if (c == '-')
            width += 333;
        else if (c == '\'')
            width += 238;
        else
            width += 722;
    }
    return width;
}

int name_line_width(const std::string& name) {
    // Each blank is tried in turn and the smallest wider half kept: "SOLAR ECLIPSE" is 8057 whole,
    // and split at its blank gives max(3500, 4279) = 4279.
    int best = name_print_width(name);
    for (std::size_t blank = name.find(' '); blank != std::string::npos;
         blank = name.find(' ', blank + 1))
        best = std::min(best, std::max(name_print_width(name.substr(0, blank)),
                                       name_print_width(name.substr(blank + 1))));
    return best;
}

double name_font_size(const std::string& name, double size, double long_size) {
    // size() counts bytes, so an accented letter in UTF-8 counts as two toward the 16.
    const double chosen = name.size() > 16 ? long_size : size;
    // The English names' widest line, at the size a name of up to 16 letters takes.
    const double room = static_cast<double>(widest_name_line) * size;
    const int line = name_line_width(name);
    if (line * chosen <= room) return chosen;
    // Smaller in proportion, in half points.
    return static_cast<int>(room / line * 2) / 2.0;
}

} // namespace cosmo
