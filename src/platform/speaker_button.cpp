#include "platform/speaker_button.h"

#include "platform/desktop.h"
#include "platform/form.h"

namespace cosmo {

void SpeakerButton::build(Form& form, const std::string& name, int left, int top, int width,
                          int height, std::string caption) {
    form_ = &form;
    caption_ = caption.empty() ? tx(read_caption) : std::move(caption);
    speaking_ = false;
    button_ = &form.add_button(name);
    button_->move(left, top, width, height);
    button_->set_caption(caption_);
    button_->set_font(Font {"Arial", 9, true, false});
    button_->set_mouse_pointer(pointer_custom);
    button_->set_late_stop(true);
    button_->hide();
    button_->on_click = [this] { press(); };
}

std::string SpeakerButton::tx(const char* source) const {
    // The reasons a machine gives for not speaking are translated in this context too.
    return form_ ? form_->tx("SpeakerButton", source) : std::string {source};
}

void SpeakerButton::set_text(std::string text) {
    // Read as shown: the box's CR LF line ends are plain line breaks here.
    std::erase(text, '\r');
    // Empty lines before the first paragraph are not read.
    const auto start = text.find_first_not_of('\n');
    text.erase(0, start == std::string::npos ? text.size() : start);
    if (text == text_) return;
    stop();
    text_ = std::move(text);
}

void SpeakerButton::show(bool speech_on) {
    if (!button_) return;
    refresh(speech_on);
    button_->show();
}

void SpeakerButton::refresh(bool speech_on) {
    if (!button_ || !form_) return;
    std::string reason;
    if (!speech_on) {
        reason = tx(switched_off_reason);
    } else {
        const SpeechStatus status = form_->desktop().speech_status();
        if (!status.available) reason = tx(status.reason.c_str());
    }
    if (!reason.empty()) stop();
    button_->set_enabled(reason.empty());
    button_->set_tool_tip(reason);
    if (!speaking_)
        button_->set_caption(reason.empty() ? caption_
                             : speech_on    ? tx(unavailable_caption)
                                            : tx(off_caption));
}

void SpeakerButton::hide() {
    stop();
    if (button_) button_->hide();
}

void SpeakerButton::stop() {
    if (speaking_ && form_) form_->desktop().stop_speech();
}

void SpeakerButton::press() {
    // Like a person's click, one on a hidden or disabled button does nothing.
    if (!button_ || !form_ || !button_->visible() || !button_->enabled()) return;
    if (speaking_) {
        stop();
        return;
    }
    if (text_.empty()) return;
    speaking_ = true;
    button_->set_caption(tx(stop_caption));
    form_->desktop().say(text_, *form_, [this] { ended(); });
}

void SpeakerButton::ended() {
    speaking_ = false;
    // The window may have been unloaded and built again since.
    if (!button_ || !form_ || !form_->loaded()) return;
    button_->set_caption(caption_);
    // The first reading is when the machine finds out whether it can speak
    // at all; a machine that cannot says why from now on.
    const SpeechStatus status = form_->desktop().speech_status();
    if (!status.available) {
        button_->set_enabled(false);
        button_->set_tool_tip(tx(status.reason.c_str()));
        button_->set_caption(tx(unavailable_caption));
    }
}

} // namespace cosmo
