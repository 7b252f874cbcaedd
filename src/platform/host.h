#pragma once

#include "platform/translation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cosmo {

class Form;

enum class MessageButtons { ok, yes_no };
enum class MessageIcon { none, exclamation, question, information };

struct MessageBoxRequest {
    std::string prompt;
    std::string title;
    MessageButtons buttons = MessageButtons::ok;
    MessageIcon icon = MessageIcon::none;
    int default_button = 1; // 1 = first button, 2 = second
};

// Whether the machine can read text aloud, and if not, why not in words a
// player understands (shown as the speaker button's tool tip).
struct SpeechStatus {
    bool available = false;
    std::string reason;
};

// Button codes a message box returns.
inline constexpr int answer_ok = 1;
inline constexpr int answer_yes = 6;
inline constexpr int answer_no = 7;

// The services a window may ask of the machine it runs on. The Qt host gives
// real windows, sound and time; the headless host gives a virtual clock and
// recorded answers for tests and the driver.
class Host {
  public:
    virtual ~Host() = default;

    virtual int message_box(const MessageBoxRequest& request) = 0;
    // Starts a cue and returns at once; a new cue cuts off the one playing.
    // A missing file plays nothing.
    virtual void play_sound(const std::string& file) = 0;
    virtual void beep() = 0;

    // Reading aloud. say() starts reading a text and returns at once, cutting
    // off the one being read; stop_speech() silences it. Neither ever shows a
    // message or waits for the speech engine. When a reading ends by itself
    // (read to its end, or given up after an error) the host reports it with
    // Desktop::speech_ended(reading), reading being the number say() was
    // given. A host that cannot speak says why in speech_status() and reports
    // the reading ended. Asking the status never loads an engine: until the
    // first reading a host may answer that it can speak, and say otherwise
    // once it has tried.
    virtual SpeechStatus speech_status() { return {false, speech_missing_reason}; }
    virtual void say(const std::string& text, std::uint64_t reading) {
        (void)text;
        (void)reading;
    }
    virtual void stop_speech() {}
    static constexpr const char* speech_missing_reason =
        text_noop("SpeakerButton", "Reading aloud is not part of this installation of Cosmolark.");

    // Tells a screen reader what has just happened on a window (a pair
    // judged, a round's score, a verdict, a rank), in the words the window
    // shows a player who can see it. Shows nothing and never waits.
    virtual void announce(const Form& form, const std::string& text) {
        (void)form;
        (void)text;
    }

    virtual double seconds_since_midnight() = 0;
    virtual std::string today() = 0; // mm-dd-yyyy
    virtual int screen_width_twips() = 0;
    virtual int screen_height_twips() = 0;
    // Mixed into every reseed of the random generator (the driver's --seed).
    virtual unsigned long long seed_salt() { return 0; }

    // How the windows are shown: filling the whole display, and at their
    // original size instead of scaled to the screen. A host without a screen
    // has neither.
    virtual bool full_screen() const { return false; }
    virtual void set_full_screen(bool) {}
    virtual bool original_size() const { return false; }
    virtual void set_original_size(bool) {}

    // The game's language. translate() gives a text the game shows in that
    // language, or the English source when the translation lacks it; the
    // content files are read from the language's folder. A host without
    // translations speaks English only.
    virtual std::string translate(const char* context, const char* source) {
        (void)context;
        return source;
    }
    virtual std::string language() const { return "en"; }
    // The languages shipped with this installation, English first.
    virtual std::vector<Language> languages() const { return {{"en", "English"}}; }
    // Switches to a shipped language at once and remembers it for the next
    // start; false when the language cannot be loaded (nothing changes).
    virtual bool set_language(const std::string& code) { return code == "en"; }

    // Waits while the loaded windows keep handling events and timers.
    virtual void pause(double seconds) = 0;

    // The program has ended: stop the event loop.
    virtual void end_program() = 0;

    // Lifecycle notices for a host that shows windows.
    virtual void form_loaded(Form&) {}
    virtual void form_unloaded(Form&) {}
};

} // namespace cosmo
