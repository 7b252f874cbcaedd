#include "platform/qt/qt_host.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/form_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/sound_player.h"
#include "platform/qt/speech_player.h"

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

namespace cosmo {

QtHost::QtHost() {
    stage_control_.on_changed = [this] { apply_stage(); };
    stage_control_.on_activated = [this] {
        for (auto& [form, window] : windows_)
            window->take_keyboard();
    };
}

QtHost::~QtHost() {
    for (auto& [form, window] : windows_)
        delete window;
    for (auto& [form, window] : parked_)
        delete window;
    for (auto& window : retired_)
        delete window.data();
}

FormWindow* QtHost::window_of(const Form& form) const {
    auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second;
}

void QtHost::sync_all() {
    close_parked();
    for (auto& [form, window] : windows_)
        window->sync();
}

void QtHost::dispatch(const std::function<void()>& action) {
    if (!desktop_ || ended_) return;
    try {
        Desktop::EventScope scope {*desktop_};
        action();
    } catch (const std::exception& e) {
        // A fault in one handler must not take the player's game down with it.
        std::fprintf(stderr, "cosmolark: %s\n", e.what());
    }
    sync_all();
}

void QtHost::window_painted() {
    if (painted_) return;
    painted_ = true;
    if (on_first_paint) on_first_paint();
    // The audio system starts once the first window is up, not before.
    QTimer::singleShot(0, &lifetime_, [this] {
        if (!ended_) sound().warm_up();
    });
}

SoundPlayer& QtHost::sound() {
    if (!sound_) sound_ = std::make_unique<SoundPlayer>();
    return *sound_;
}

SpeechPlayer& QtHost::speech() {
    if (!speech_) {
        speech_ = std::make_unique<SpeechPlayer>(speech_language_);
        // The end of a reading is an event of the game of its own, never a
        // call back into the handler that started or stopped the reading.
        speech_->on_ended = [this](std::uint64_t reading) {
            QTimer::singleShot(0, &lifetime_, [this, reading] {
                if (!desktop_) return;
                dispatch([this, reading] { desktop_->speech_ended(reading); });
            });
        };
    }
    return *speech_;
}

SpeechStatus QtHost::speech_status() {
    return speech().status();
}

void QtHost::say(const std::string& text, std::uint64_t reading) {
    speech().say(text, reading);
}

void QtHost::stop_speech() {
    if (speech_) speech_->stop();
}

int QtHost::message_box(const MessageBoxRequest& request) {
    // The box sits over the player's window when that is one of the loaded
    // forms' windows (a retired window may be deleted while the box waits);
    // in full screen that is the window inside the backdrop that has the keyboard.
    QWidget* active = QApplication::activeWindow();
    QWidget* focus = QApplication::focusWidget();
    QWidget* parent = nullptr;
    for (auto& [form, window] : windows_)
        if (window == active ||
            (window->isVisible() && focus && (window == focus || window->isAncestorOf(focus))))
            parent = window;
    if (ended_) return message_box_answer(*build_message_box(request), request);
    // The windows show what led to the question while it waits.
    sync_all();
    ++modal_depth_;
    const int answer = ask_in_box(request, parent, stage().scale);
    --modal_depth_;
    return answer;
}

void QtHost::play_sound(const std::string& file) {
    sound().play(file);
}

void QtHost::beep() {
    QApplication::beep();
}

double QtHost::seconds_since_midnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::string QtHost::today() {
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

// The game's rules see the virtual screen when the windows are scaled to it,
// otherwise the real one.
int QtHost::screen_width_twips() {
    if (stage().virtual_screen) return Stage::design_width * twips_per_pixel;
    QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->size().width() : Stage::design_width) * twips_per_pixel;
}

int QtHost::screen_height_twips() {
    if (stage().virtual_screen) return Stage::design_height * twips_per_pixel;
    QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->size().height() : Stage::design_height) * twips_per_pixel;
}

void QtHost::set_original_size(bool on) {
    remember_original_size(on);
    stage_control_.set_original_size(on);
}

void QtHost::screen_changed() {
    // The game follows the window the player moved.
    QWidget* active = QApplication::activeWindow();
    for (auto& [form, window] : windows_)
        if (window == active && window->screen()) stage_control_.follow_screen(window->screen());
}

void QtHost::apply_stage() {
    // Tool tips are the toolkit's own windows: their text follows the scale.
    if (!tool_tip_font_) tool_tip_font_ = QToolTip::font();
    QFont tips = *tool_tip_font_;
    if (tips.pointSizeF() > 0) tips.setPointSizeF(tips.pointSizeF() * stage().scale);
    QToolTip::setFont(tips);
    // Back to front, so that moving in or out of full screen keeps the order
    // the player saw (the help window over the game, a box over both).
    std::vector<FormWindow*> order;
    for (auto* windows : {&windows_, &parked_})
        for (auto& [form, window] : *windows)
            order.push_back(window);
    std::stable_sort(order.begin(), order.end(),
                     [](FormWindow* a, FormWindow* b) { return a->raised_at() < b->raised_at(); });
    for (FormWindow* window : order)
        apply_stage(*window);
    sync_all();
}

void QtHost::apply_stage(FormWindow& window) {
    window.set_stage(stage());
    window.set_surface(stage_control_.backdrop());
}

void QtHost::pause(double seconds) {
    if (!(seconds > 0) || ended_) return;
    sync_all();
    // The windows go on handling clicks and ticks while the game waits.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(std::lround(std::min(seconds, 86400.0) * 1000.0)), &loop,
                       &QEventLoop::quit);
    loop.exec();
}

void QtHost::end_program() {
    if (ended_) return;
    ended_ = true;
    close_parked();
    for (auto& [form, window] : windows_)
        retire(window);
    windows_.clear();
    if (sound_) sound_->stop_all();
    if (speech_) speech_->stop();
    // Leaves every running event loop (a pause, a message box, the main
    // loop). Before the main loop runs there is none, and the program's
    // start sees ended() instead.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtHost::retire(FormWindow* window) {
    // The window may be handling the very event that closed it: it goes when
    // the event loop next gets control.
    window->detach();
    window->deleteLater();
    retired_.emplace_back(window);
}

void QtHost::close_parked() {
    if (parked_.empty()) return;
    for (auto& [form, window] : parked_)
        retire(window);
    parked_.clear();
    std::erase_if(retired_, [](const QPointer<FormWindow>& w) { return w.isNull(); });
}

void QtHost::announce(const Form& form, const std::string& text) {
    FormWindow* window = window_of(form);
    if (!window) {
        // A window that reloads itself within this event still shows.
        auto parked = parked_.find(&form);
        if (parked != parked_.end()) window = parked->second;
    }
    if (window) window->canvas().announce(to_qstring(text));
}

void QtHost::form_loaded(Form& form) {
    if (FormWindow* old = window_of(form)) retire(old);
    auto parked = parked_.find(&form);
    if (parked != parked_.end()) {
        // Reloaded within one event: the same window shows the new controls.
        FormWindow* window = parked->second;
        parked_.erase(parked);
        window->resume();
        windows_[&form] = window;
        return;
    }
    auto* window = new FormWindow(form, pictures_, this);
    windows_[&form] = window;
    apply_stage(*window);
}

void QtHost::form_unloaded(Form& form) {
    auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    FormWindow* window = found->second;
    windows_.erase(found);
    if (ended_) {
        retire(window);
        return;
    }
    window->park();
    parked_[&form] = window;
}

std::string QtHost::translate(const char* context, const char* source) {
    return translations_ ? translations_->translate(context, source) : std::string {source};
}

std::string QtHost::language() const {
    return translations_ ? translations_->language() : std::string {"en"};
}

std::vector<Language> QtHost::languages() const {
    return translations_ ? translations_->languages() : Host::languages();
}

bool QtHost::set_language(const std::string& code) {
    if (!translations_ || !translations_->load(code)) return code == "en" && !translations_;
    remember_language(code);
    set_speech_language(code);
    return true;
}

void QtHost::set_speech_language(const std::string& code) {
    if (code == speech_language_) return;
    speech_language_ = code;
    if (!speech_) return;
    if (desktop_) desktop_->stop_speech();
    speech_.reset();
}

} // namespace cosmo
