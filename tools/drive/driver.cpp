#include "driver.h"

#include "app/app.h"
#include "json_writer.h"
#include "key_command.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/offscreen_shot.h"
#include "platform/qt/qt_translation.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace cosmo {

namespace {

bool parse_int(std::string_view text, long long& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc {} && result.ptr == end;
}

bool parse_time(const std::string& text, double& seconds) {
    int h = 0, m = 0, s = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &extra) != 3) return false;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
    seconds = h * 3600.0 + m * 60.0 + s;
    return true;
}

bool parse_date(const std::string& text) {
    return text.size() == 10 && text[2] == '-' && text[5] == '-' &&
           std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::isdigit(static_cast<unsigned char>(text[9]));
}

// Splits "name(3)" into its name and index (-1 without one).
bool split_index(const std::string& part, std::string& name, int& index) {
    auto open = part.find('(');
    if (open == std::string::npos) {
        name = part;
        index = -1;
        return !name.empty();
    }
    if (part.back() != ')') return false;
    name = part.substr(0, open);
    long long value = 0;
    if (!parse_int(std::string_view {part}.substr(open + 1, part.size() - open - 2), value) ||
        value < 0 || value > 100000)
        return false;
    index = static_cast<int>(value);
    return !name.empty();
}

// "FORM FILE.png [SCALE]": the file name runs to the end of the line, or to
// the last blank when a number follows it.
bool split_shot(const std::string& text, std::string& form, std::string& file, double& scale) {
    auto space = text.find(' ');
    if (space == std::string::npos) return false;
    form = text.substr(0, space);
    file = text.substr(space + 1);
    scale = 1.0;
    auto last = file.rfind(' ');
    if (last != std::string::npos) {
        std::string number = file.substr(last + 1);
        double value = 0;
        auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        if (result.ec == std::errc {} && result.ptr == number.data() + number.size()) {
            if (!(value >= 0.25 && value <= 8)) return false;
            scale = value;
            file.erase(last);
        }
    }
    return !form.empty() && !file.empty();
}

// Splits "HEAD TAIL" at the first blank; false unless both parts are there.
bool split_last(const std::string& text, std::string& head, std::string& tail) {
    auto space = text.find(' ');
    if (space == std::string::npos) return false;
    head = text.substr(0, space);
    tail = text.substr(space + 1);
    return !head.empty() && !tail.empty();
}

std::vector<std::string> split_dots(const std::string& ref) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto dot = ref.find('.', start);
        parts.push_back(ref.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

std::string_view button_set_name(MessageButtons b) {
    return b == MessageButtons::yes_no ? "yes_no" : "ok";
}

std::string_view icon_name(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::exclamation:
        return "exclamation";
    case MessageIcon::question:
        return "question";
    case MessageIcon::information:
        return "information";
    case MessageIcon::none:
        break;
    }
    return "none";
}

} // namespace

std::string default_content_dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "content";
    return (exe.parent_path() / "content").string();
}

const char* driver_usage() {
    return "usage: cosmolark-drive [--dir DIR] [--time HH:MM:SS] [--date MM-DD-YYYY]\n"
           "                       [--seed N] [--screen WxH] [--answer CODE]... [--lang CODE]\n"
           "                       [--player-file FILE]\n"
           "       cosmolark-drive --help\n"
           "\n"
           "Runs the whole game on the headless host and reads commands from standard\n"
           "input, one a line, answering each with one line.\n"
           "\n"
           "  --dir DIR         the working folder (content files, the player file)\n"
           "  --time HH:MM:SS   the virtual clock at start (default 10:00:00)\n"
           "  --date MM-DD-YYYY today's date as the game writes it (default 01-15-2027)\n"
           "  --seed N          mixed into every reseed of the random generator (default 1)\n"
           "  --screen WxH      the screen size in pixels (default 800x600)\n"
           "  --answer CODE     an answer for a message box that start-up shows (repeatable)\n"
           "  --lang CODE       the game's language (en, es, ...; default en)\n"
           "  --player-file FILE  keep the scores in FILE instead of the working folder's\n"
           "  --help            prints this text and exits\n"
           "\n"
           "Commands: forms, get, dump, click, dblclick, key, keydown, type, select, menu,\n"
           "close, advance, answer, messages, sounds, beeps, spoken, ended, shot, quit.\n";
}

std::optional<DriverOptions> parse_driver_options(const std::vector<std::string>& args,
                                                  std::string& error) {
    DriverOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            options.help = true;
            return options;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + arg;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        long long number = 0;
        if (arg == "--dir") {
            options.dir = value;
        } else if (arg == "--player-file") {
            if (value.empty()) {
                error = "--player-file takes a file";
                return std::nullopt;
            }
            options.player_file = value;
        } else if (arg == "--time") {
            if (!parse_time(value, options.host.start_seconds)) {
                error = "--time takes HH:MM:SS";
                return std::nullopt;
            }
        } else if (arg == "--date") {
            if (!parse_date(value)) {
                error = "--date takes MM-DD-YYYY";
                return std::nullopt;
            }
            options.host.date = value;
        } else if (arg == "--seed") {
            if (!parse_int(value, number)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
            options.host.seed = static_cast<unsigned long long>(number);
        } else if (arg == "--screen") {
            int w = 0, h = 0;
            char extra = 0;
            if (std::sscanf(value.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w <= 0 || h <= 0 ||
                w > 100000 || h > 100000) {
                error = "--screen takes WxH";
                return std::nullopt;
            }
            options.host.screen_width_pixels = w;
            options.host.screen_height_pixels = h;
        } else if (arg == "--answer") {
            if (!parse_int(value, number)) {
                error = "--answer takes a button code";
                return std::nullopt;
            }
            options.answers.push_back(static_cast<int>(number));
        } else if (arg == "--lang") {
            if (value.empty()) {
                error = "--lang needs a language code";
                return std::nullopt;
            }
            options.language = value;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}

Driver::Driver(DriverOptions options) : options_ {std::move(options)}, host_ {options_.host} {}

Driver::~Driver() = default;

bool Driver::start(std::string& error) {
    std::string dir = options_.dir.empty() ? default_content_dir() : options_.dir;
    // A relative player file is taken from where the driver was started, before
    // it moves into the working folder.
    std::string player_file;
    if (!options_.player_file.empty()) {
        std::error_code ec;
        player_file = std::filesystem::absolute(options_.player_file, ec).string();
        if (ec) {
            error = "cannot use the player file " + options_.player_file;
            return false;
        }
    }
    if (::chdir(dir.c_str()) != 0) {
        error = "cannot use the folder " + dir;
        return false;
    }
    // The same translations as the program's, from the content folder.
    translations_ = std::make_unique<QtTranslation>(QStringLiteral("."));
    const std::string language = options_.language.empty() ? "en" : options_.language;
    if (!translations_->load(language)) {
        error = "--lang: the content folder has no language " + language + "; it has";
        for (const Language& shipped : translations_->languages())
            error += " " + shipped.code;
        return false;
    }
    host_.use_translations(*translations_);
    for (int code : options_.answers)
        host_.queue_answer(code);
    desktop_ = std::make_unique<Desktop>(host_);
    host_.attach(*desktop_);
    app_ = std::make_unique<App>(*desktop_);
    if (!player_file.empty()) app_->state.player_file = player_file;
    app_->start();
    return true;
}

Form* Driver::form_named(const std::string& name, std::string& error) const {
    Form* form = desktop_->find_form(name);
    if (!form) error = "unknown form " + name;
    return form;
}

Control* Driver::control_at(const std::string& ref, std::string& error) const {
    auto parts = split_dots(ref);
    if (parts.size() != 2) {
        error = "expected FORM.CONTROL, got " + ref;
        return nullptr;
    }
    Form* form = form_named(parts[0], error);
    if (!form) return nullptr;
    std::string name;
    int index = -1;
    if (!split_index(parts[1], name, index)) {
        error = "malformed control " + parts[1];
        return nullptr;
    }
    if (!form->loaded()) {
        error = "form " + parts[0] + " is not loaded";
        return nullptr;
    }
    Control* control = form->find(name, index);
    if (!control) error = "unknown control " + ref;
    return control;
}

std::string Driver::get(const std::string& ref) {
    auto dot = ref.rfind('.');
    if (dot == std::string::npos) return "error: expected REF.PROP";
    std::string target = ref.substr(0, dot);
    std::string property = ref.substr(dot + 1);
    std::string error;
    JsonObjectWriter writer;
    if (target.find('.') == std::string::npos) {
        Form* form = form_named(target, error);
        if (!form) return "error: " + error;
        form->describe(writer);
    } else {
        Control* control = control_at(target, error);
        if (!control) return "error: " + error;
        control->describe(writer);
    }
    const std::string* value = writer.find(property);
    if (!value) return "error: no property " + property + " on " + target;
    return *value;
}

std::string Driver::dump(const std::string& form_name) {
    std::string error;
    Form* form = form_named(form_name, error);
    if (!form) return "error: " + error;
    JsonObjectWriter writer;
    form->describe(writer);
    std::string controls = "[";
    bool first = true;
    if (form->loaded()) {
        for (const auto& control : form->controls()) {
            JsonObjectWriter c;
            control->describe(c);
            if (!first) controls += ',';
            first = false;
            controls += c.object();
        }
    }
    writer.write_raw("controls", controls + "]");
    return writer.object();
}

std::string Driver::execute(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? std::string {} : line.substr(space + 1);
    if (verb.empty()) return "error: empty command";
    try {
        return command(verb, rest);
    } catch (const std::exception& e) {
        // A fault in the game must not take the driver down with it.
        return std::string {"error: "} + e.what();
    }
}

std::string Driver::keydown_command(const std::string&, const std::string& rest) {
    return cosmo::keydown_command(*desktop_, rest);
}

// The commands' table: a command's word and the member that runs it. A
// handler gets the word (several words share a handler) and the rest of the line.
std::string Driver::command(const std::string& verb, const std::string& rest) {
    using Handler = std::string (Driver::*)(const std::string& verb, const std::string& rest);
    struct Row {
        std::string_view verb;
        Handler run;
    };
    // One row a command, so that a new command is one new line.
    // clang-format off
    static constexpr Row rows[] = {
        {"forms", &Driver::forms_command},
        {"get", &Driver::get_command},
        {"dump", &Driver::dump_command},
        {"click", &Driver::click_command},
        {"dblclick", &Driver::click_command},
        {"menu", &Driver::click_command},
        {"key", &Driver::key_command},
        {"keydown", &Driver::keydown_command},
        {"type", &Driver::type_command},
        {"select", &Driver::select_command},
        {"close", &Driver::close_command},
        {"advance", &Driver::advance_command},
        {"answer", &Driver::answer_command},
        {"messages", &Driver::messages_command},
        {"sounds", &Driver::sounds_command},
        {"spoken", &Driver::spoken_command},
        {"beeps", &Driver::beeps_command},
        {"ended", &Driver::ended_command},
        {"shot", &Driver::shot_command},
        {"quit", &Driver::quit_command},
    };
    // clang-format on
    for (const Row& row : rows)
        if (row.verb == verb) return (this->*row.run)(verb, rest);
    return "error: unknown command " + verb;
}

std::string Driver::forms_command(const std::string&, const std::string&) {
    std::string out = "[";
    bool first = true;
    for (Form* form : desktop_->loaded_forms()) {
        JsonObjectWriter w;
        w.write("name", form->name());
        w.write("visible", form->visible());
        w.write("caption", form->caption());
        if (!first) out += ',';
        first = false;
        out += w.object();
    }
    return out + "]";
}

std::string Driver::get_command(const std::string&, const std::string& rest) {
    return rest.empty() ? "error: get needs REF.PROP" : get(rest);
}

std::string Driver::dump_command(const std::string&, const std::string& rest) {
    return rest.empty() ? "error: dump needs FORM" : dump(rest);
}

// click, dblclick and menu (a click that must land on a menu entry).
std::string Driver::click_command(const std::string& verb, const std::string& rest) {
    std::string error;
    Control* control = control_at(rest, error);
    if (!control) return "error: " + error;
    if (verb == "menu" && control->kind() != ControlKind::menu_item)
        return "error: " + rest + " is not a menu entry";
    Desktop::EventScope scope {*desktop_};
    if (verb == "dblclick")
        control->dblclick();
    else
        control->click();
    return "ok";
}

std::string Driver::key_command(const std::string&, const std::string& rest) {
    std::string error;
    std::string ref, code_text;
    long long code = 0;
    if (!split_last(rest, ref, code_text) || !parse_int(code_text, code) || code < 0 ||
        code > 65535)
        return "error: key needs FORM or REF and a key code";
    if (ref.find('.') == std::string::npos) {
        Form* form = form_named(ref, error);
        if (!form) return "error: " + error;
        if (!form->loaded()) return "error: form " + ref + " is not loaded";
        Desktop::EventScope scope {*desktop_};
        form->key_press(static_cast<int>(code));
        return "ok";
    }
    Control* control = control_at(ref, error);
    if (!control) return "error: " + error;
    Desktop::EventScope scope {*desktop_};
    control->key_press(static_cast<int>(code));
    return "ok";
}

std::string Driver::type_command(const std::string&, const std::string& rest) {
    std::string error;
    auto space = rest.find(' ');
    std::string ref = rest.substr(0, space);
    std::string text = space == std::string::npos ? std::string {} : rest.substr(space + 1);
    Control* control = control_at(ref, error);
    if (!control) return "error: " + error;
    auto* box = dynamic_cast<TextBox*>(control);
    if (!box) return "error: " + ref + " is not a text box";
    Desktop::EventScope scope {*desktop_};
    box->set_text(text);
    return "ok";
}

std::string Driver::select_command(const std::string&, const std::string& rest) {
    std::string error;
    std::string ref, index_text;
    long long index = 0;
    if (!split_last(rest, ref, index_text) || !parse_int(index_text, index))
        return "error: select needs REF and INDEX";
    Control* control = control_at(ref, error);
    if (!control) return "error: " + error;
    auto* list = dynamic_cast<ListBox*>(control);
    if (!list) return "error: " + ref + " is not a list box";
    if (index < -1 || index >= static_cast<long long>(list->items().size()))
        return "error: no entry " + index_text + " in " + ref;
    Desktop::EventScope scope {*desktop_};
    list->set_list_index(static_cast<int>(index));
    list->click();
    return "ok";
}

std::string Driver::close_command(const std::string&, const std::string& rest) {
    std::string error;
    Form* form = form_named(rest, error);
    if (!form) return "error: " + error;
    if (!form->loaded()) return "error: form " + rest + " is not loaded";
    Desktop::EventScope scope {*desktop_};
    form->close_by_user();
    return "ok";
}

std::string Driver::advance_command(const std::string&, const std::string& rest) {
    long long ms = 0;
    if (!parse_int(rest, ms) || ms < 0) return "error: advance needs milliseconds";
    host_.advance(ms);
    return "ok";
}

std::string Driver::answer_command(const std::string&, const std::string& rest) {
    long long code = 0;
    if (!parse_int(rest, code) || (code != answer_ok && code != answer_yes && code != answer_no))
        return "error: answer takes 1, 6 or 7";
    host_.queue_answer(static_cast<int>(code));
    return "ok";
}

std::string Driver::messages_command(const std::string&, const std::string&) {
    std::string out = "[";
    bool first = true;
    for (const auto& shown : host_.take_messages()) {
        JsonObjectWriter w;
        w.write("title", shown.request.title);
        w.write("prompt", shown.request.prompt);
        w.write("buttons", button_set_name(shown.request.buttons));
        w.write("icon", icon_name(shown.request.icon));
        w.write("default", shown.request.default_button);
        w.write("answer", shown.answer);
        if (!first) out += ',';
        first = false;
        out += w.object();
    }
    return out + "]";
}

std::string Driver::sounds_command(const std::string&, const std::string&) {
    JsonObjectWriter w;
    w.write("s", host_.take_sounds());
    return *w.find("s");
}

std::string Driver::spoken_command(const std::string&, const std::string&) {
    JsonObjectWriter w;
    w.write("s", host_.take_spoken());
    return *w.find("s");
}

std::string Driver::beeps_command(const std::string&, const std::string&) {
    return std::to_string(host_.take_beeps());
}

std::string Driver::ended_command(const std::string&, const std::string&) {
    return desktop_->ended() ? "true" : "false";
}

std::string Driver::shot_command(const std::string&, const std::string& rest) {
    std::string error;
    std::string form_name, file;
    double scale = 1.0;
    if (!split_shot(rest, form_name, file, scale))
        return "error: shot needs FORM, FILE.png and an optional SCALE from 0.25 to 8";
    Form* form = form_named(form_name, error);
    if (!form) return "error: " + error;
    if (!form->loaded()) return "error: form " + form_name + " is not loaded";
    if (!save_form_png(*form, file, error, scale)) return "error: " + error;
    return "ok";
}

std::string Driver::quit_command(const std::string&, const std::string&) {
    quit_ = true;
    return "ok";
}

} // namespace cosmo
