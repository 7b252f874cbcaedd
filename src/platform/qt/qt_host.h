#pragma once

#include "platform/host.h"
#include "platform/qt/event_sink.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/stage_control.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cosmo {

class Desktop;
class FormWindow;
class SoundPlayer;
class SpeechPlayer;

// The host of the real program: a window for every loaded form, real timers,
// message boxes, sound, the clock and the screen. Every user event and timer
// tick runs as one event of the game, after which the windows catch up with
// what changed.
class QtHost : public Host, public EventSink {
  public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    void attach(Desktop& desktop) { desktop_ = &desktop; }
    bool ended() const { return ended_; }
    FormWindow* window_of(const Form& form) const;
    // Brings every window up to date with its form.
    void sync_all();
    // The stage every window is shown on.
    const Stage& stage() const { return stage_control_.stage(); }
    // Starts at the original size without remembering the choice (the
    // command line's option).
    void start_at_original_size(bool on) { stage_control_.set_original_size(on); }
    // The translations the game's texts are looked up in (English without).
    void use_translations(Translations& translations) { translations_ = &translations; }
    // The code of the game's language ("en", "es", ...): reading aloud uses a
    // voice of it. A change stops the reading and loads the new voice at the next one.
    void set_speech_language(const std::string& code);
    // Called once, after the first window has painted itself.
    std::function<void()> on_first_paint;

    // EventSink
    void dispatch(const std::function<void()>& action) override;
    bool accepts_ticks() const override { return modal_depth_ == 0; }
    void window_painted() override;
    void screen_changed() override;

    // Host
    int message_box(const MessageBoxRequest& request) override;
    void play_sound(const std::string& file) override;
    void beep() override;
    SpeechStatus speech_status() override;
    void say(const std::string& text, std::uint64_t reading) override;
    void stop_speech() override;
    void announce(const Form& form, const std::string& text) override;
    double seconds_since_midnight() override;
    std::string today() override;
    int screen_width_twips() override;
    int screen_height_twips() override;
    bool full_screen() const override { return stage_control_.full_screen(); }
    void set_full_screen(bool on) override { stage_control_.set_full_screen(on); }
    bool original_size() const override { return stage_control_.original_size(); }
    void set_original_size(bool on) override;
    std::string translate(const char* context, const char* source) override;
    std::string language() const override;
    std::vector<Language> languages() const override;
    bool set_language(const std::string& code) override;
    void pause(double seconds) override;
    void end_program() override;
    void form_loaded(Form& form) override;
    void form_unloaded(Form& form) override;

  private:
    SoundPlayer& sound();
    SpeechPlayer& speech();
    void retire(FormWindow* window);
    // Windows whose forms did not come back go for good.
    void close_parked();
    // Every window takes the current stage, above the backdrop in full screen.
    void apply_stage();
    void apply_stage(FormWindow& window);

    Desktop* desktop_ = nullptr;
    Translations* translations_ = nullptr;
    StageControl stage_control_;
    PictureCache pictures_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<SpeechPlayer> speech_;
    std::string speech_language_ = "en";
    std::unordered_map<const Form*, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> retired_;
    // Windows of forms unloaded during the current event, kept on screen in
    // case the form loads again before the event ends.
    std::unordered_map<const Form*, FormWindow*> parked_;
    int modal_depth_ = 0;
    bool ended_ = false;
    // The desktop's tool-tip font, before the game scaled it.
    std::optional<QFont> tool_tip_font_;
    bool painted_ = false;
    // Queued work of this host is dropped with it.
    QObject lifetime_;
};

} // namespace cosmo
