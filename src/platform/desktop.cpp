#include "platform/desktop.h"

#include "platform/content_files.h"
#include "platform/form.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cosmo {

std::string Desktop::content_file(const std::string& name) const {
    return cosmo::content_file(host_.language(), name);
}

Desktop::Desktop(Host& host) : host_ {host} {}

Desktop::~Desktop() = default;

void Desktop::register_form(Form& form) {
    forms_.push_back(&form);
}

Form* Desktop::find_form(std::string_view name) const {
    for (Form* f : forms_)
        if (f->name() == name) return f;
    return nullptr;
}

std::vector<Form*> Desktop::loaded_forms() const {
    return load_order_;
}

void Desktop::randomize() {
    // The clock's reading in hundredths of a second picks the sequence, as a
    // fresh window load does in the game; the host's salt varies it per run.
    double seconds = host_.seconds_since_midnight();
    auto ticks = static_cast<unsigned long long>(std::llround(seconds * 100.0));
    random_.reseed(ticks * 0x9E3779B97F4A7C15ULL ^ host_.seed_salt());
}

void Desktop::end_program() {
    if (ended_) return;
    ended_ = true;
    for (Form* f : std::vector<Form*>(load_order_))
        f->force_unload();
    host_.end_program();
}

void Desktop::announce(const Form& form, const std::string& text) {
    // A sighted player's text may be spread over lines or padded with
    // blanks ("!!!   CORRECT   !!!"); a reader gets it as one line.
    std::string line;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (blank) {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += c;
        }
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    if (!line.empty()) host_.announce(form, line);
}

void Desktop::say(const std::string& text, Form& owner, std::function<void()> on_end) {
    // The text read before is cut off; its owner hears that it ended.
    end_speech_notice();
    speech_owner_ = &owner;
    speech_end_ = std::move(on_end);
    host_.say(text, ++reading_);
}

void Desktop::stop_speech() {
    if (!speech_owner_) return;
    host_.stop_speech();
    end_speech_notice();
}

void Desktop::speech_ended(std::uint64_t reading) {
    if (!speech_owner_ || reading != reading_) return;
    end_speech_notice();
}

void Desktop::end_speech_notice() {
    speech_owner_ = nullptr;
    // Taken out first: the notice may start other speech.
    std::function<void()> notice = std::exchange(speech_end_, {});
    if (notice) notice();
}

void Desktop::form_loaded(Form& form) {
    load_order_.push_back(&form);
    host_.form_loaded(form);
}

void Desktop::form_unloaded(Form& form) {
    if (speech_owner_ == &form) stop_speech();
    load_order_.erase(std::remove(load_order_.begin(), load_order_.end(), &form),
                      load_order_.end());
    host_.form_unloaded(form);
}

void Desktop::retire(std::vector<std::unique_ptr<Control>> controls) {
    // Freed when the outermost event scope closes, never in the middle of a handler.
    for (auto& c : controls)
        retired_.push_back(std::move(c));
}

Desktop::EventScope::EventScope(Desktop& desktop) : desktop_ {desktop} {
    ++desktop_.event_depth_;
}

Desktop::EventScope::~EventScope() {
    if (--desktop_.event_depth_ > 0) return;
    for (Form* form : desktop_.forms_)
        form->keep_focus();
    desktop_.retired_.clear();
    if (desktop_.load_order_.empty() && !desktop_.ended_) desktop_.end_program();
}

} // namespace cosmo
