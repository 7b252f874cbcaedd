/*
 * Reads the catalogue text into tables indexed by subject, then by item, both from 1. A field
 * ending in '$' starts a new subject; any other field is an item line of the current subject,
 * whose first four characters give two two-digit numbers and the rest its text. After reading,
 * each subject's last two item lines are moved to its extras. catalogue_fault judges the result,
 * load_catalogue reads it from a file, and an optional CatalogueLines records where each subject
 * and item stood in the text.
 */
#include "content/catalogue.h"

#include "platform/seqfile.h"
#include "platform/text_encoding.h"

#include <algorithm>

namespace cosmo {

namespace {

// Only item lines count toward this limit; subject lines and empty fields do not.
constexpr int catalogue_item_line_limit = 1000;
constexpr int default_subject_slots = 61;
constexpr int default_item_slots = 31;

// Clears any earlier load back to the default sizes; subject_count and the category tables are
// left as they are.
void reset_file_tables(Catalogue& c) {
    c.subjects_read = 0;
    c.item_lines_read = 0;
    c.ends_in_data = false;
    c.subject_names.assign(default_subject_slots, std::string());
    c.subject_item_count.assign(default_subject_slots, 0);
    c.item_texts.assign(default_subject_slots, std::vector<std::string>(default_item_slots));
    c.item_number_a.assign(default_subject_slots, std::vector<int>(default_item_slots));
    c.item_number_b.assign(default_subject_slots, std::vector<int>(default_item_slots));
    c.subject_extra_1.assign(default_subject_slots, std::string());
    c.subject_extra_2.assign(default_subject_slots, std::string());
}

// The tables grow when a file holds more subjects or items than they were sized for.
void make_room_for_subject(Catalogue& c, int subject) {
    // A new subject comes with default_item_slots empty items, like the ones made at reset.
    const auto size = static_cast<std::size_t>(subject) + 1;
    if (c.subject_names.size() >= size) return;
    c.subject_names.resize(size);
    c.subject_item_count.resize(size);
    c.item_texts.resize(size, std::vector<std::string>(default_item_slots));
    c.item_number_a.resize(size, std::vector<int>(default_item_slots));
    c.item_number_b.resize(size, std::vector<int>(default_item_slots));
    c.subject_extra_1.resize(size);
    c.subject_extra_2.resize(size);
}

void make_room_for_item(Catalogue& c, int subject, int item) {
    const auto n = static_cast<std::size_t>(subject);
    const auto size = static_cast<std::size_t>(item) + 1;
    // Only item_texts is measured; the two number tables are always resized with it, so they keep
    // its length.
    if (c.item_texts[n].size() >= size) return;
    // Double the room so that a long subject does not grow line by line.
    const std::size_t room = std::max(size, c.item_texts[n].size() * 2);
    c.item_texts[n].resize(room);
    c.item_number_a[n].resize(room);
    c.item_number_b[n].resize(room);
}

int digit_value(std::string_view s, std::size_t i) {
    // A position past the end or a non-digit counts as 0.
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return 0;
    return s[i] - '0';
}

// A two-digit number: "0" then a digit gives that digit, anything else ten
// times the first digit plus the second; a character that is no digit is 0.
int two_digit_number(std::string_view s, std::size_t at) {
    // "07" gives 7, "12" gives 12, "0x" gives 0 and "x5" gives 5.
    if (at < s.size() && s[at] == '0') return digit_value(s, at + 1);
    return 10 * digit_value(s, at) + digit_value(s, at + 1);
}

// Counts lines as fields are read, so that tools can name the line of a fault.
class LineCounter {
  public:
    explicit LineCounter(std::string_view text) : text_(text) {}
    // The 1-based line of the character at pos; positions only move forward.
    int line_at(std::size_t pos) {
        // A CR just before an LF is passed over and the LF counts, so a CRLF ends one line; a CR
        // alone ends one too. A pos before what is already scanned returns the current line
        // without going back.
        for (; scanned_ < pos && scanned_ < text_.size(); ++scanned_) {
            char ch = text_[scanned_];
            bool crlf = ch == '\r' && scanned_ + 1 < text_.size() && text_[scanned_ + 1] == '\n';
            if ((ch == '\r' && !crlf) || ch == '\n') ++line_;
        }
        return line_;
    }

  private:
    std::string_view text_;
    std::size_t scanned_ = 0;
    int line_ = 1;
};

void record_line(std::vector<std::vector<int>>& table, int subject, int item, int line) {
    const auto n = static_cast<std::size_t>(subject);
    // Both levels grow to fit, so any subject and item can be recorded.
    if (table.size() <= n) table.resize(n + 1);
    if (table[n].size() <= static_cast<std::size_t>(item))
        table[n].resize(static_cast<std::size_t>(item) + 1);
    table[n][static_cast<std::size_t>(item)] = line;
}

} // namespace

// Sets the fixed category data: each subject 1..38 gets its category, slot 0 is unused, and
// category_subject_count holds for each category how many subjects are given it.
void load_category_tables(Catalogue& catalogue) {
    catalogue.category_subject_count = {0, 9, 7, 9, 6, 7, 0, 0};
    catalogue.category_count = 5;
    catalogue.subject_count = 38;
    static constexpr int categories[39] = {
        0,                         // unused
        5, 2, 2, 2, 1, 5, 1, 1, 5, // 1..9
        5, 5, 1, 1, 1, 1, 1, 1, 5, // 10..18
        5, 2, 2, 2, 2, 3, 3, 3, 3, // 19..27
        3, 3, 3, 3, 3, 4, 4, 4, 4, // 28..36
        4, 4,                      // 37..38
    };
    for (int n = 1; n <= 38; ++n)
        catalogue.subject_category[n] = categories[n];
}

void load_catalogue_text(Catalogue& catalogue, std::string_view text, CatalogueLines* lines) {
    reset_file_tables(catalogue);
    if (lines) *lines = CatalogueLines {};
    SeqReader reader(text);
    LineCounter counter(text);
    int subject = 0;
    // Item lines before the first '$' field go to subject 0.
    catalogue.subject_item_count[0] = 0;
    int item_lines = 0;

    while (item_lines < catalogue_item_line_limit) {
        // The start is taken before reading, so a recorded line is that of the field's first
        // character.
        const std::size_t field_start = reader.position();
        SeqField field = reader.read_field();
        // The field read when the end is reached is dropped, whatever it holds.
        // A whole catalogue ends with a spare line, so data there means that
        // the file has lost its end.
        if (reader.eof()) {
            // The field read at the end is never stored; ends_in_data only notes whether it held
            // anything.
            catalogue.ends_in_data = !field.text.empty();
            break;
        }
        std::string_view s = field.text;
        // Empty fields are skipped and neither add an item nor count toward the limit.
        if (s.empty()) continue;

        if (s.back() == '$') {
            ++subject;
            make_room_for_subject(catalogue, subject);
            // The '$' is cut off and the name stored by upper_case_letters.
            catalogue.subject_names[subject] = upper_case_letters(s.substr(0, s.size() - 1));
            catalogue.subject_item_count[subject] = 0;
            if (lines) {
                if (lines->subject_line.size() <= static_cast<std::size_t>(subject))
                    lines->subject_line.resize(static_cast<std::size_t>(subject) + 1);
                lines->subject_line[subject] = counter.line_at(field_start);
            }
            continue;
        }

        ++item_lines;
        // Items are numbered from 1 within their subject, so slot 0 stays empty.
        const int item = catalogue.subject_item_count[subject] + 1;
        catalogue.subject_item_count[subject] = item;
        make_room_for_item(catalogue, subject, item);
        std::string line(s);
        // Every ';' in the line becomes ','.
        std::replace(line.begin(), line.end(), ';', ',');
        // "0312Some text" gives text "Some text", paragraph 3 and sentence 12; a line of four
        // characters or fewer keeps its numbers but no text.
        catalogue.item_texts[subject][item] = line.size() > 4 ? line.substr(4) : std::string();
        catalogue.item_number_a[subject][item] = two_digit_number(line, 0);
        catalogue.item_number_b[subject][item] = two_digit_number(line, 2);
        if (lines) record_line(lines->item_line, subject, item, counter.line_at(field_start));
    }
    catalogue.item_lines_read = item_lines;
    catalogue.subjects_read = subject;
    if (lines) {
        lines->item_lines_read = item_lines;
        // Set only when reading stopped at the limit with text still left.
        lines->stopped_at_limit = item_lines >= catalogue_item_line_limit && !reader.eof();
        // Both line tables get one entry per subject slot of the catalogue, so the same index
        // serves both.
        lines->subject_line.resize(catalogue.subject_names.size());
        lines->item_line.resize(catalogue.subject_names.size());
    }

    // Each subject's last two item lines are its bonus question and its
    // explanation, not clues. A subject with fewer lines keeps what it has as
    // extras and no clues.
    const int last = std::min<int>(catalogue.subject_count,
                                   static_cast<int>(catalogue.subject_names.size()) - 1);
    for (int n = 1; n <= last; ++n) {
        const int count = catalogue.subject_item_count[n];
        auto& items = catalogue.item_texts[n];
        // With 7 item lines, extra_1 is item 6, extra_2 is item 7 and the clues are items 1..5.
        catalogue.subject_extra_1[n] = count >= 1 ? items[count - 1] : std::string();
        catalogue.subject_extra_2[n] = count >= 1 ? items[count] : std::string();
        catalogue.subject_item_count[n] = std::max(0, count - 2);
    }
}

std::string catalogue_fault(const Catalogue& c) {
    // The checks run in this order and the first that applies is returned; "" means none applies.
    if (c.subjects_read == 0 && c.item_lines_read == 0) return "it is empty";
    if (c.subjects_read == 0) return "it holds no subject names (lines ending in \"$\")";
    if (c.subjects_read < c.subject_count)
        return "it holds " + std::to_string(c.subjects_read) + " subjects where the game needs " +
               std::to_string(c.subject_count);
    if (c.ends_in_data)
        return "it is cut short (its last line holds data where a whole file ends with an "
               "empty line)";
    // Only subjects 1..subject_count are checked, and reading that many subjects has made room for
    // each of them.
    for (int n = 1; n <= c.subject_count; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const std::string what = "subject " + std::to_string(n);
        if (c.subject_names[at].empty()) return what + " has no name";
        if (c.subject_item_count[at] < 1)
            return what + " (" + c.subject_names[at] + ") has no clues";
    }
    return {};
}

bool load_catalogue(Catalogue& catalogue, const std::string& file) {
    std::optional<std::string> text = read_whole_file(file);
    // A file that cannot be read leaves empty tables and gives false; a file that is read gives
    // true whatever it holds, so its content still needs catalogue_fault.
    if (!text) {
        reset_file_tables(catalogue);
        return false;
    }
    load_catalogue_text(catalogue, *text);
    return true;
}

} // namespace cosmo
