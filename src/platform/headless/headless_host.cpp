#include "platform/headless/headless_host.h"

#include "platform/desktop.h"
#include "platform/form.h"

#include <cmath>
#include <utility>

namespace cosmo {

HeadlessHost::HeadlessHost(Options options) : options_ {std::move(options)} {}

int HeadlessHost::message_box(const MessageBoxRequest& request) {
    int answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else if (request.buttons == MessageButtons::yes_no) {
        answer = request.default_button == 2 ? answer_no : answer_yes;
    } else {
        answer = answer_ok;
    }
    messages_.push_back({request, answer});
    all_messages_.push_back({request, answer});
    return answer;
}

void HeadlessHost::play_sound(const std::string& file) {
    sounds_.push_back(file);
}

double HeadlessHost::seconds_since_midnight() {
    double seconds = options_.start_seconds + static_cast<double>(now_ms_) / 1000.0;
    return std::fmod(seconds, 86400.0);
}

std::vector<HeadlessHost::ShownMessage> HeadlessHost::take_messages() {
    return std::exchange(messages_, {});
}

void HeadlessHost::say(const std::string& text, std::uint64_t reading) {
    reading_ = reading;
    if (!options_.speech.available) {
        report_speech_ended(reading);
        return;
    }
    spoken_.push_back(text);
    speaking_ = true;
}

void HeadlessHost::announce(const Form& form, const std::string& text) {
    announced_.push_back(form.name() + ": " + text);
}

std::vector<std::string> HeadlessHost::take_announcements() {
    return std::exchange(announced_, {});
}

std::vector<std::string> HeadlessHost::take_spoken() {
    return std::exchange(spoken_, {});
}

void HeadlessHost::finish_speech() {
    if (!speaking_) return;
    speaking_ = false;
    report_speech_ended(reading_);
}

void HeadlessHost::report_speech_ended(std::uint64_t reading) {
    if (!desktop_) return;
    Desktop::EventScope scope {*desktop_};
    desktop_->speech_ended(reading);
}

std::vector<std::string> HeadlessHost::take_sounds() {
    return std::exchange(sounds_, {});
}

int HeadlessHost::take_beeps() {
    return std::exchange(beeps_, 0);
}

Timer* HeadlessHost::next_due(std::int64_t& due) {
    Timer* first = nullptr;
    if (!desktop_ || ended_) return nullptr;
    std::map<std::uint64_t, std::int64_t> live;
    for (Form* form : desktop_->loaded_forms()) {
        for (const auto& control : form->controls()) {
            if (control->kind() != ControlKind::timer) continue;
            auto* timer = static_cast<Timer*>(control.get());
            if (!timer->running()) continue;
            // A timer armed since the last look starts counting now.
            auto found = due_by_serial_.find(timer->arm_serial());
            std::int64_t when =
                found != due_by_serial_.end() ? found->second : now_ms_ + timer->interval();
            live[timer->arm_serial()] = when;
            if (!first || when < due) {
                first = timer;
                due = when;
            }
        }
    }
    due_by_serial_ = std::move(live);
    return first;
}

void HeadlessHost::run_until(std::int64_t target_ms) {
    for (;;) {
        std::int64_t due = 0;
        Timer* timer = next_due(due);
        if (!timer || due > target_ms) break;
        now_ms_ = due;
        due_by_serial_[timer->arm_serial()] = due + timer->interval();
        Desktop::EventScope scope {*desktop_};
        timer->tick();
    }
    if (now_ms_ < target_ms) now_ms_ = target_ms;
    std::int64_t ignored = 0;
    next_due(ignored); // timers armed by the last tick start counting from here
}

void HeadlessHost::advance(std::int64_t ms) {
    if (ms < 0) ms = 0;
    run_until(now_ms_ + ms);
}

void HeadlessHost::pause(double seconds) {
    if (seconds <= 0) return;
    run_until(now_ms_ + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

} // namespace cosmo
