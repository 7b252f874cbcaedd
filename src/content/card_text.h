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
double name_font_size(const std::string& name, double size, double long_size);

} // namespace cosmo
