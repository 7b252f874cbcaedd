#include "content/card_text.h"

#include "content/catalogue.h"

namespace cosmo {

namespace {

template <typename T>
const T* item_at(const std::vector<std::vector<T>>& table, int subject, int item) {
    if (subject < 0 || item < 0 || subject >= static_cast<int>(table.size())) return nullptr;
    const auto& row = table[static_cast<std::size_t>(subject)];
    if (item >= static_cast<int>(row.size())) return nullptr;
    return &row[static_cast<std::size_t>(item)];
}

} // namespace

std::string subject_name(const Catalogue& catalogue, int subject) {
    if (subject < 0 || subject >= static_cast<int>(catalogue.subject_names.size())) return {};
    return catalogue.subject_names[static_cast<std::size_t>(subject)];
}

std::string clue_text(const Catalogue& catalogue, int subject, int item) {
    const std::string* text = item_at(catalogue.item_texts, subject, item);
    return text ? *text : std::string {};
}

int clue_paragraph(const Catalogue& catalogue, int subject, int item) {
    const int* n = item_at(catalogue.item_number_a, subject, item);
    return n ? *n : 0;
}

int clue_sentence(const Catalogue& catalogue, int subject, int item) {
    const int* n = item_at(catalogue.item_number_b, subject, item);
    return n ? *n : 0;
}

std::string subject_picture(int subject) {
    return "zsolar" + std::to_string(subject) + ".BMP";
}

double name_font_size(const std::string& name, double size, double long_size) {
    return name.size() > 16 ? long_size : size;
}

} // namespace cosmo
