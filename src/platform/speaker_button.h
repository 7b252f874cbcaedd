#pragma once

#include "platform/translation.h"

#include <string>

namespace cosmo {

class CommandButton;
class Form;

// A button beside a text that reads the text aloud. Pressing it starts
// reading and turns its caption to "Stop reading"; pressing it again, hiding
// it or unloading its window stops the reading. When speech is switched off
// or the machine cannot speak, the button is disabled and its tool tip says
// why. The object lives as long as its window; its control is made anew by
// build() at every load.
class SpeakerButton {
  public:
    static constexpr const char* read_caption = text_noop("SpeakerButton", "Read aloud");
    static constexpr const char* stop_caption = text_noop("SpeakerButton", "Stop reading");
    // A button that cannot read says so on its face; the whole reason is its
    // tool tip and what a screen reader reads with it.
    static constexpr const char* off_caption = text_noop("SpeakerButton", "Reading is off");
    static constexpr const char* unavailable_caption =
        text_noop("SpeakerButton", "Cannot read aloud");
    static constexpr const char* switched_off_reason = text_noop(
        "SpeakerButton", "Reading aloud is switched off. Switch it on in the Settings menu.");

    // Creates the button, hidden, during the window's build(); caption is
    // what it reads while it is not reading (translated; empty: "Read aloud").
    void build(Form& form, const std::string& name, int left, int top, int width = 96,
               int height = 24, std::string caption = {});
    CommandButton* button() const { return button_; }

    // The text the button reads; a new text stops the reading of the old one.
    void set_text(std::string text);
    const std::string& text() const { return text_; }

    // Shows the button; speech_on is the player's switch in the Settings menu.
    void show(bool speech_on);
    // Applies a new position of the switch (or a change of the machine)
    // to a button on show.
    void refresh(bool speech_on);
    // Hides the button and stops its reading.
    void hide();
    void stop();
    bool speaking() const { return speaking_; }

  private:
    void press();
    void ended();

    Form* form_ = nullptr;
    CommandButton* button_ = nullptr;
    std::string text_;
    std::string caption_;
    // A text of the button in the game's language.
    std::string tx(const char* source) const;
    bool speaking_ = false;
};

} // namespace cosmo
