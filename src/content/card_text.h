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

// Titles of names longer than 16 characters use the smaller of two sizes.
// A name that prints wider than the widest English one of its kind (a
// translation's "ESTRELLA DE NEUTRONES") is set smaller still, so that it
// keeps inside the strip the English names were measured in.
double name_font_size(const std::string& name, double size, double long_size);

// How wide a name prints in capitals of bold Arial, in thousandths of the
// font size: the letters' widths summed, an accented capital as wide as its
// letter. Game code has no fonts to measure with; this is near enough to
// choose between sizes.
int name_print_width(const std::string& name);

// The width above which a name of up to 13 letters prints wider than every
// English one ("SOLAR ECLIPSE"), and above which a long name prints wider than
// "ANDROMEDA GALAXY".
inline constexpr int widest_short_name = 8100;
inline constexpr int widest_long_name = 11100;

} // namespace cosmo
