#pragma once

#include <string>

namespace cosmo {

struct Catalogue;

// What the cards show of a subject, read safely from the catalogue tables: a
// subject or item outside the tables gives "" (or 0), never a fault.
std::string subject_name(const Catalogue& catalogue, int subject);
std::string clue_text(const Catalogue& catalogue, int subject, int item);
int clue_paragraph(const Catalogue& catalogue, int subject, int item);
int clue_sentence(const Catalogue& catalogue, int subject, int item);

// The picture file of a subject, "zsolar" + number + ".BMP"; it is also the
// key that tells whether two cards belong to the same subject.
std::string subject_picture(int subject);

// Titles of names longer than 16 characters use the smaller of two sizes. A
// name whose lines print wider than the English names' widest line at its
// size (a translation's "TELESCOPIOS") is set smaller in proportion, so that
// it keeps inside the strip the English names fit.
double name_font_size(const std::string& name, double size, double long_size);

// How wide a name prints in capitals of bold Arial, in thousandths of the
// font size: the letters' widths summed, an accented capital as wide as its
// letter. Game code has no fonts to measure with; this is near enough to
// choose between sizes.
int name_print_width(const std::string& name);

// The width of a name's wider line when it is broken at the blank that makes
// its lines most even (the whole name when it has no blank).
int name_line_width(const std::string& name);

// The width above which a name of up to 13 letters prints wider than every
// English one ("SOLAR ECLIPSE"), and above which a line of a name prints wider
// than every English name's line ("TELESCOPES").
inline constexpr int widest_short_name = 8100;
inline constexpr int widest_name_line = 6724;
inline constexpr int widest_long_name = 11055; // "ANDROMEDA GALAXY"

} // namespace cosmo
