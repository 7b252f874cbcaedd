#include "platform/rtf.h"

#include "platform/seqfile.h"
#include "platform/units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cosmo {
namespace {

// Groups nested deeper than this share the format of the deepest saved group;
// their braces are still counted so that the text after them reads right.
constexpr std::size_t max_depth = 256;
// Control-word parameters stop growing here, so huge numbers cannot overflow.
constexpr long long param_limit = 1'000'000'000;
// More fonts than this are dropped: font indexes are 16-bit.
constexpr std::size_t max_fonts = 4096;
// Word's own limit on font sizes, in half points.
constexpr long long max_half_points = 3276;

long long clamp_param(long long value, long long low, long long high) {
    return std::clamp(value, low, high);
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Token {
    enum Kind : std::uint8_t { end, open, close, text, word, symbol, malformed };
    Token() = default;
    Token(Kind k, char c = 0) : kind(k), ch(c) {}

    Kind kind = end;
    char ch = 0; // text byte (also a decoded \'hh escape) or control symbol
    std::string_view name;
    bool has_param = false;
    long long param = 0;
};

// Splits RTF into braces, text bytes and control words, never looking past the end.
class Lexer {
  public:
    explicit Lexer(std::string_view in) : in_(in) {}

    Token next() {
        while (pos_ < in_.size()) {
            char c = in_[pos_++];
            switch (c) {
            case '{':
                return {Token::open};
            case '}':
                return {Token::close};
            case '\\':
                return control();
            case '\r':
            case '\n':
                continue; // line breaks of the file carry no meaning
            default:
                return {Token::text, c};
            }
        }
        return {};
    }

    // Skips the raw bytes of \binN.
    void skip_bytes(long long count) {
        auto left = static_cast<long long>(in_.size() - pos_);
        pos_ += static_cast<std::size_t>(std::clamp(count, 0LL, left));
    }

  private:
    Token control() {
        if (pos_ >= in_.size()) return {}; // a lone backslash at the very end
        char c = in_[pos_];
        if (is_letter(c)) return word();
        ++pos_;
        if (c != '\'') return {Token::symbol, c};
        int high = pos_ < in_.size() ? hex_value(in_[pos_]) : -1;
        int low = pos_ + 1 < in_.size() ? hex_value(in_[pos_ + 1]) : -1;
        if (high < 0 || low < 0) {
            if (high >= 0) ++pos_; // drop the half escape, keep what follows
            return {Token::malformed};
        }
        pos_ += 2;
        return {Token::text, static_cast<char>(high * 16 + low)};
    }

    Token word() {
        Token t {Token::word};
        std::size_t start = pos_;
        while (pos_ < in_.size() && is_letter(in_[pos_]))
            ++pos_;
        t.name = in_.substr(start, pos_ - start);
        bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && is_digit(in_[pos_ + 1]);
        if (negative) ++pos_;
        while (pos_ < in_.size() && is_digit(in_[pos_])) {
            t.has_param = true;
            if (t.param < param_limit) t.param = t.param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (negative) t.param = -t.param;
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_; // the word's delimiter
        return t;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
};

enum class Destination : std::uint8_t { text, skip, font_table, colour_table };

// What a group saves on '{' and restores on '}'.
struct GroupState {
    Destination destination = Destination::text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    ParagraphAlignment alignment = ParagraphAlignment::left;
    std::int16_t half_points = 0;
    int font = -1;   // RTF font number, -1 = the document's default font
    int colour = -1; // index into the colour table, -1 = none given
    int unicode_skip = 1;
};

enum class Action : std::uint8_t {
    paragraph,
    line,
    tab,
    pard,
    plain,
    bold,
    italic,
    underline,
    underline_none,
    hidden,
    font_size,
    font,
    colour,
    centre,
    left,
    right,
    default_font,
    unicode_skip,
    unicode,
    font_table,
    colour_table,
    red,
    green,
    blue,
    binary,
    skip_group,
    bullet,
    dash,
    single_quote,
    double_quote,
    space
};

struct WordAction {
    std::string_view name;
    Action action {};
};

// The control words the reader understands; every other word is ignored.
constexpr std::array word_actions {
    WordAction {"par", Action::paragraph},
    WordAction {"sect", Action::paragraph},
    WordAction {"page", Action::paragraph},
    WordAction {"row", Action::paragraph},
    WordAction {"line", Action::line},
    WordAction {"tab", Action::tab},
    WordAction {"cell", Action::tab},
    WordAction {"pard", Action::pard},
    WordAction {"plain", Action::plain},
    WordAction {"b", Action::bold},
    WordAction {"i", Action::italic},
    WordAction {"ul", Action::underline},
    WordAction {"uld", Action::underline},
    WordAction {"uldb", Action::underline},
    WordAction {"ulw", Action::underline},
    WordAction {"ulnone", Action::underline_none},
    WordAction {"v", Action::hidden},
    WordAction {"fs", Action::font_size},
    WordAction {"f", Action::font},
    WordAction {"cf", Action::colour},
    WordAction {"qc", Action::centre},
    WordAction {"ql", Action::left},
    WordAction {"qj", Action::left},
    WordAction {"qr", Action::right},
    WordAction {"deff", Action::default_font},
    WordAction {"uc", Action::unicode_skip},
    WordAction {"u", Action::unicode},
    WordAction {"fonttbl", Action::font_table},
    WordAction {"colortbl", Action::colour_table},
    WordAction {"red", Action::red},
    WordAction {"green", Action::green},
    WordAction {"blue", Action::blue},
    WordAction {"bin", Action::binary},
    WordAction {"bullet", Action::bullet},
    WordAction {"endash", Action::dash},
    WordAction {"emdash", Action::dash},
    WordAction {"lquote", Action::single_quote},
    WordAction {"rquote", Action::single_quote},
    WordAction {"ldblquote", Action::double_quote},
    WordAction {"rdblquote", Action::double_quote},
    WordAction {"enspace", Action::space},
    WordAction {"emspace", Action::space},
    WordAction {"qmspace", Action::space},
};

// Destinations whose content is not part of the text.
constexpr std::string_view skipped_destinations[] = {
    "info",         "stylesheet", "pict",      "object",
    "header",       "headerl",    "headerr",   "headerf",
    "footer",       "footerl",    "footerr",   "footerf",
    "footnote",     "annotation", "fldinst",   "xe",
    "tc",           "template",   "listtable", "listoverridetable",
    "revtbl",       "rsidtbl",    "filetbl",   "nonshppict",
    "shp",          "pn",         "themedata", "colorschememapping",
    "latentstyles", "datastore",  "generator", "bkmkstart",
    "bkmkend"};

// Every known word, destinations included, sorted by name once at compile
// time, so that each control word of a long document is found by a binary
// search instead of a walk over the whole list.
constexpr auto sorted_words = [] {
    std::array<WordAction, word_actions.size() + std::size(skipped_destinations)> all {};
    std::size_t i = 0;
    for (const WordAction& w : word_actions)
        all[i++] = w;
    for (std::string_view name : skipped_destinations)
        all[i++] = WordAction {name, Action::skip_group};
    std::sort(all.begin(), all.end(),
              [](const WordAction& a, const WordAction& b) { return a.name < b.name; });
    return all;
}();
static_assert(std::adjacent_find(sorted_words.begin(), sorted_words.end(),
                                 [](const WordAction& a, const WordAction& b) {
                                     return a.name == b.name;
                                 }) == sorted_words.end(),
              "a control word is listed twice");

std::optional<Action> find_action(std::string_view name) {
    auto it = std::lower_bound(sorted_words.begin(), sorted_words.end(), name,
                               [](const WordAction& w, std::string_view n) { return w.name < n; });
    if (it != sorted_words.end() && it->name == name) return it->action;
    return std::nullopt;
}

// Single-byte stand-ins for the few characters beyond Latin-1 that documents
// like these use (the bullet is the Windows-1252 one, which the game's text
// views show as a bullet); anything else shows as '?'.
std::string_view unicode_stand_in(long long code) {
    switch (code) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
        return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
        return "\"";
    case 0x2013:
    case 0x2014:
    case 0x2212:
        return "-";
    case 0x2022:
        return "\x95";
    case 0x2026:
        return "...";
    default:
        return "?";
    }
}

class Reader {
  public:
    explicit Reader(std::string_view rtf) : lexer_(rtf) {}

    RichText read() {
        for (Token t = lexer_.next(); t.kind != Token::end; t = lexer_.next())
            handle(t);
        finish();
        return std::move(out_);
    }

  private:
    void handle(const Token& t) {
        if (t.kind == Token::open || t.kind == Token::close) {
            skip_fallback_ = 0; // a fallback never reaches past its group
            t.kind == Token::open ? open_group() : close_group();
            return;
        }
        if (skip_fallback_ > 0) {
            --skip_fallback_;
            return;
        }
        if (t.kind == Token::word) return handle_word(t);
        if (t.kind == Token::symbol) return handle_symbol(t.ch);
        if (t.kind == Token::text) return handle_text(t.ch);
    }

    void open_group() {
        if (stack_.size() >= max_depth) {
            ++overflow_;
            return;
        }
        stack_.push_back(state_);
    }

    void close_group() {
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty()) return; // an extra closing brace
        if (state_.destination == Destination::font_table) commit_font();
        state_ = stack_.back();
        stack_.pop_back();
    }

    void handle_text(char c) {
        switch (state_.destination) {
        case Destination::text:
            return emit_byte(c);
        case Destination::font_table:
            if (c == ';') return commit_font();
            font_name_ += c;
            return;
        case Destination::colour_table:
            if (c == ';') commit_colour();
            return;
        case Destination::skip:
            return;
        }
    }

    void handle_symbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            return handle_text(c);
        case '~':
            return emit("\xA0");
        case '_':
            return emit("-");
        case '*':
            state_.destination = Destination::skip;
            return;
        case '\r':
        case '\n':
            return paragraph();
        default:
            return; // optional hyphens and symbols the game never shows
        }
    }

    void handle_word(const Token& t) {
        std::optional<Action> action = find_action(t.name);
        if (!action) return;
        if (*action == Action::binary) return lexer_.skip_bytes(t.param);
        if (state_.destination == Destination::skip) return;
        if (state_.destination == Destination::font_table) return font_table_word(*action, t);
        if (state_.destination == Destination::colour_table) return colour_table_word(*action, t);
        text_word(*action, t);
    }

    void font_table_word(Action action, const Token& t) {
        if (action == Action::font)
            font_number_ = static_cast<int>(clamp_param(t.param, -1, 65535));
        if (action == Action::skip_group) state_.destination = Destination::skip;
    }

    void colour_table_word(Action action, const Token& t) {
        int value = static_cast<int>(clamp_param(t.param, 0, 255));
        if (action == Action::red) red_ = value;
        if (action == Action::green) green_ = value;
        if (action == Action::blue) blue_ = value;
        if (action == Action::red || action == Action::green || action == Action::blue)
            colour_given_ = true;
    }

    void text_word(Action action, const Token& t) {
        bool on = !t.has_param || t.param != 0;
        switch (action) {
        case Action::paragraph:
            return paragraph();
        case Action::line:
            return emit("\r\n");
        case Action::tab:
            return emit("\t");
        case Action::pard:
            state_.alignment = ParagraphAlignment::left;
            return;
        case Action::plain:
            return plain();
        case Action::bold:
            state_.bold = on;
            return;
        case Action::italic:
            state_.italic = on;
            return;
        case Action::underline:
            state_.underline = on;
            return;
        case Action::underline_none:
            state_.underline = false;
            return;
        case Action::hidden:
            state_.hidden = on;
            return;
        case Action::font_size:
            state_.half_points = static_cast<std::int16_t>(
                t.has_param ? clamp_param(t.param, 0, max_half_points) : 24);
            return;
        case Action::font:
            state_.font = static_cast<int>(clamp_param(t.param, -1, 65535));
            return;
        case Action::colour:
            state_.colour = static_cast<int>(clamp_param(t.param, -1, 65535));
            return;
        case Action::centre:
            state_.alignment = ParagraphAlignment::center;
            return;
        case Action::left:
            state_.alignment = ParagraphAlignment::left;
            return;
        case Action::right:
            state_.alignment = ParagraphAlignment::right;
            return;
        case Action::default_font:
            default_font_ = static_cast<int>(clamp_param(t.param, -1, 65535));
            return;
        case Action::unicode_skip:
            state_.unicode_skip = static_cast<int>(clamp_param(t.param, 0, 16));
            return;
        case Action::unicode:
            return unicode(t.param);
        case Action::font_table:
            state_.destination = Destination::font_table;
            return;
        case Action::colour_table:
            start_colour_table();
            return;
        case Action::skip_group:
            state_.destination = Destination::skip;
            return;
        case Action::bullet:
            return emit("\x95");
        case Action::dash:
            return emit("-");
        case Action::single_quote:
            return emit("'");
        case Action::double_quote:
            return emit("\"");
        case Action::space:
            return emit(" ");
        default:
            return; // table words outside their tables
        }
    }

    void plain() {
        state_.bold = state_.italic = state_.underline = state_.hidden = false;
        state_.half_points = 0;
        state_.font = -1;
        state_.colour = -1;
    }

    void unicode(long long code) {
        if (code < 0) code += 65536; // 16-bit parameters are written signed
        if (code >= 0 && code < 256)
            emit_byte(static_cast<char>(code));
        else
            emit(unicode_stand_in(code));
        skip_fallback_ = state_.unicode_skip;
    }

    void start_colour_table() {
        state_.destination = Destination::colour_table;
        colours_.clear();
        colour_given_ = false;
        red_ = green_ = blue_ = 0;
    }

    void commit_colour() {
        colours_.push_back(colour_given_ ? rgb(red_, green_, blue_) : -1);
        colour_given_ = false;
        red_ = green_ = blue_ = 0;
    }

    void commit_font() {
        std::size_t first = font_name_.find_first_not_of(' ');
        std::size_t last = font_name_.find_last_not_of(' ');
        std::string name =
            first == std::string::npos ? std::string() : font_name_.substr(first, last - first + 1);
        if (font_number_ >= 0 && !name.empty() && out_.fonts.size() < max_fonts) {
            font_numbers_.push_back(font_number_);
            out_.fonts.push_back(std::move(name));
        }
        font_name_.clear();
        font_number_ = -1;
    }

    // Text bytes below 32 other than the tab would break the CR LF paragraph rule.
    void emit_byte(char c) {
        if (static_cast<unsigned char>(c) < 32 && c != '\t') return;
        emit(std::string_view(&c, 1));
    }

    void emit(std::string_view chars) {
        if (state_.destination != Destination::text || state_.hidden) return;
        CharFormat f;
        f.bold = state_.bold;
        f.italic = state_.italic;
        f.underline = state_.underline;
        f.alignment = state_.alignment;
        f.half_points = state_.half_points;
        for (char c : chars) {
            out_.text += c;
            out_.formats.push_back(f);
            raw_fonts_.push_back(state_.font);
            raw_colours_.push_back(state_.colour);
        }
    }

    // A paragraph takes the alignment in force at its end.
    void paragraph() {
        if (state_.destination != Destination::text || state_.hidden) return;
        emit("\r\n");
        align_paragraph(state_.alignment);
    }

    void align_paragraph(ParagraphAlignment alignment) {
        for (std::size_t i = paragraph_start_; i < out_.formats.size(); ++i)
            out_.formats[i].alignment = alignment;
        paragraph_start_ = out_.formats.size();
    }

    void finish() {
        if (paragraph_start_ < out_.formats.size()) align_paragraph(out_.formats.back().alignment);
        std::map<int, std::int16_t> font_index; // the first entry of a number counts
        for (std::size_t i = 0; i < font_numbers_.size(); ++i)
            font_index.emplace(font_numbers_[i], static_cast<std::int16_t>(i));
        for (std::size_t i = 0; i < out_.formats.size(); ++i) {
            auto font = font_index.find(raw_fonts_[i] < 0 ? default_font_ : raw_fonts_[i]);
            out_.formats[i].font = font == font_index.end() ? -1 : font->second;
            int colour = raw_colours_[i];
            out_.formats[i].color = colour >= 0 && colour < static_cast<int>(colours_.size())
                                        ? colours_[static_cast<std::size_t>(colour)]
                                        : -1;
        }
    }

    Lexer lexer_;
    GroupState state_;
    std::vector<GroupState> stack_;
    std::size_t overflow_ = 0;
    int skip_fallback_ = 0;

    RichText out_;
    std::vector<int> raw_fonts_;
    std::vector<int> raw_colours_;
    std::size_t paragraph_start_ = 0;

    std::vector<int> font_numbers_; // RTF number of each entry of out_.fonts
    std::string font_name_;
    int font_number_ = -1;
    int default_font_ = -1;

    std::vector<int> colours_; // -1 = the automatic colour
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colour_given_ = false;
};

} // namespace

RichText read_rtf(std::string_view rtf) {
    return Reader(rtf).read();
}

std::optional<RichText> read_rtf_file(const std::string& file, std::string& notice) {
    std::optional<std::string> data = read_whole_file(file);
    if (!data) {
        std::error_code ec;
        const auto status = std::filesystem::status(file, ec);
        if (!std::filesystem::exists(status))
            notice = "This page could not be found: " + file;
        else if (std::filesystem::is_directory(status))
            notice = "This page cannot be read: " + file + " is a folder, not a file.";
        else
            notice = "This page cannot be read: the game may not open " + file + ".";
        return std::nullopt;
    }
    std::string_view text = *data;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        notice = "This page is empty: " + file;
        return std::nullopt;
    }
    if (text.compare(first, 5, "{\\rtf") != 0) {
        notice = "This page is damaged: " + file + " is not a rich-text (RTF) document.";
        return std::nullopt;
    }
    RichText read = read_rtf(text);
    if (read.text.find_first_not_of(" \t\r\n") == std::string::npos) {
        notice = "This page is damaged: " + file + " holds no text.";
        return std::nullopt;
    }
    return read;
}

} // namespace cosmo
