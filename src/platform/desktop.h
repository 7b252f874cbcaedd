#pragma once

#include "platform/host.h"
#include "platform/random.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

class Control;
class Form;

// The set of windows of one run, and the services they share: the host, the
// random generator and the rules of when the program ends.
class Desktop {
  public:
    explicit Desktop(Host& host);
    ~Desktop();

    Host& host() const { return host_; }

    // Windows register their default instance once; the desktop does not own them.
    void register_form(Form& form);
    Form* find_form(std::string_view name) const;
    const std::vector<Form*>& forms() const { return forms_; }
    std::vector<Form*> loaded_forms() const;

    // Random numbers: uniform [0, 1) and draws from 1..n, reseeded from the clock.
    double rnd() { return random_.next(); }
    int draw(int n) { return random_.draw(n); }
    void randomize();

    // Shortcuts to the host.
    double seconds_since_midnight() { return host_.seconds_since_midnight(); }
    int message_box(const MessageBoxRequest& request) { return host_.message_box(request); }
    void play_sound(const std::string& file) { host_.play_sound(file); }
    // A text the game shows, in the game's language (see translation.h).
    std::string tx(const char* context, const char* source) const {
        return host_.translate(context, source);
    }
    // The same call, for text-building code that has no desktop at hand.
    Translate translator() const {
        return [this](const char* context, const char* source) { return tx(context, source); };
    }
    // The game's language, and where a content file of that language is read.
    std::string language() const { return host_.language(); }
    std::string content_file(const std::string& name) const;
    // Tells a screen reader what just happened on a window; blanks are
    // collapsed and an empty text says nothing.
    void announce(const Form& form, const std::string& text);

    // What a picture file shows, for screen readers ("" when unknown). The
    // game sets it once it knows its subjects.
    std::function<std::string(const std::string& file)> describe_picture;

    // Opens the teacher's Class Results window of a player file: an ordinary
    // desktop window that the program's top level makes. Empty where there is
    // none (the test host, the driver).
    std::function<void(const std::string& player_file)> show_class_results;

    // Reading aloud. Whoever starts speech names the form it belongs to and
    // what to do when it ends: stopped, cut off by other speech, finished
    // reading, or its form unloaded (leaving a window silences it).
    SpeechStatus speech_status() { return host_.speech_status(); }
    void say(const std::string& text, Form& owner, std::function<void()> on_end);
    void stop_speech();
    bool speaking() const { return speech_owner_ != nullptr; }
    const Form* speech_owner() const { return speech_owner_; }
    // The host reports that a reading has ended by itself: read to its end or
    // given up after an error. A report about a reading that was stopped or
    // cut off since is stale and changes nothing.
    void speech_ended(std::uint64_t reading);

    // Ends the program: every window is discarded without being asked.
    void end_program();
    bool ended() const { return ended_; }

    // Every user event and timer tick runs inside one scope. Controls of a
    // window unloaded during the event stay alive until the outermost scope
    // closes, so a handler may go on touching them safely; and when the
    // outermost scope closes with no window loaded, the program ends quietly.
    class EventScope {
      public:
        explicit EventScope(Desktop& desktop);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

      private:
        Desktop& desktop_;
    };

    void retire(std::vector<std::unique_ptr<Control>> controls);
    std::uint64_t next_serial() { return ++serial_; }
    // Called by forms when they load or unload.
    void form_loaded(Form& form);
    void form_unloaded(Form& form);

  private:
    void end_speech_notice();

    Host& host_;
    Random random_;
    std::vector<Form*> forms_;
    std::vector<Form*> load_order_;
    std::vector<std::unique_ptr<Control>> retired_;
    Form* speech_owner_ = nullptr;
    std::function<void()> speech_end_;
    std::uint64_t reading_ = 0;
    int event_depth_ = 0;
    std::uint64_t serial_ = 0;
    bool ended_ = false;
};

} // namespace cosmo
