#pragma once

#include "platform/host.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace cosmo {

class Desktop;
class Timer;

// A host without a screen, for tests and the driver: a virtual clock that
// moves only when told to, a timer scheduler over every loaded window,
// message boxes answered from a queue, and a record of cues and beeps.
class HeadlessHost : public Host {
  public:
    struct Options {
        double start_seconds = 10 * 3600.0; // 10:00:00
        std::string date = "01-15-2027";
        unsigned long long seed = 1;
        int screen_width_pixels = 800;
        int screen_height_pixels = 600;
        // A machine that cannot read aloud, and the reason it gives.
        SpeechStatus speech {true, ""};
    };

    struct ShownMessage {
        MessageBoxRequest request;
        int answer;
    };

    HeadlessHost() : HeadlessHost(Options {}) {}
    explicit HeadlessHost(Options options);

    void attach(Desktop& desktop) { desktop_ = &desktop; }

    // Moves the virtual clock on, firing every due timer tick in time order.
    void advance(std::int64_t ms);
    std::int64_t now_ms() const { return now_ms_; }

    void queue_answer(int code) { answers_.push_back(code); }
    std::vector<ShownMessage> take_messages();
    std::vector<std::string> take_sounds();
    // The texts given to speech since the last call.
    std::vector<std::string> take_spoken();
    // True while a text is being read: from say() until stop_speech() or
    // finish_speech(); the headless machine never finishes on its own.
    bool speaking() const { return speaking_; }
    // The text has been read to its end (or the engine gave it up).
    void finish_speech();
    // The number of the last reading started, and a report that a given
    // reading ended, as a real engine may send late for a reading stopped since.
    std::uint64_t last_reading() const { return reading_; }
    void report_speech_ended(std::uint64_t reading);
    // The machine finds out whether it can speak (as a real one does at its
    // first reading).
    void set_speech_status(SpeechStatus status) { options_.speech = std::move(status); }
    int take_beeps();
    // What was announced to a screen reader since the last call, each as
    // "form: text".
    std::vector<std::string> take_announcements();
    bool ended() const { return ended_; }
    const std::vector<ShownMessage>& all_messages() const { return all_messages_; }

    int message_box(const MessageBoxRequest& request) override;
    void play_sound(const std::string& file) override;
    void beep() override { ++beeps_; }
    SpeechStatus speech_status() override { return options_.speech; }
    void say(const std::string& text, std::uint64_t reading) override;
    void stop_speech() override { speaking_ = false; }
    void announce(const Form& form, const std::string& text) override;
    double seconds_since_midnight() override;
    std::string today() override { return options_.date; }
    int screen_width_twips() override { return options_.screen_width_pixels * 15; }
    int screen_height_twips() override { return options_.screen_height_pixels * 15; }
    unsigned long long seed_salt() override { return options_.seed; }
    // The translations the game's texts are looked up in (English without):
    // the driver loads the same files as the program.
    void use_translations(Translations& translations) { translations_ = &translations; }
    std::string translate(const char* context, const char* source) override {
        return translations_ ? translations_->translate(context, source) : std::string {source};
    }
    std::string language() const override {
        return translations_ ? translations_->language() : std::string {"en"};
    }
    std::vector<Language> languages() const override {
        return translations_ ? translations_->languages() : Host::languages();
    }
    bool set_language(const std::string& code) override {
        return translations_ ? translations_->load(code) : code == "en";
    }
    void pause(double seconds) override;
    void end_program() override { ended_ = true; }

  private:
    // The enabled timer due first, with its due time; nullptr when none runs.
    Timer* next_due(std::int64_t& due);
    void run_until(std::int64_t target_ms);

    Options options_;
    Desktop* desktop_ = nullptr;
    Translations* translations_ = nullptr;
    std::int64_t now_ms_ = 0;
    // Due time of each armed timer, keyed by its arm serial.
    std::map<std::uint64_t, std::int64_t> due_by_serial_;
    std::deque<int> answers_;
    std::vector<ShownMessage> messages_;
    std::vector<ShownMessage> all_messages_;
    std::vector<std::string> sounds_;
    std::vector<std::string> spoken_;
    std::vector<std::string> announced_;
    bool speaking_ = false;
    std::uint64_t reading_ = 0;
    int beeps_ = 0;
    bool ended_ = false;
};

} // namespace cosmo
