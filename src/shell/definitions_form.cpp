#include "shell/definitions_form.h"

#include "platform/desktop.h"
#include "platform/rtf.h"
#include "session/session.h"
#include "session/sound_cues.h"

namespace cosmo {

namespace {

constexpr std::array<const char*, 4> documents {
    "Deccription of Cosmolark.rtf", "scoring for Cosmolark.rtf", "cosmolark features.rtf",
    "The Cosmolark IQ Test.rtf"};

// Where the chosen document is shown, in pixels.
constexpr int box_left = 32;
constexpr int box_top = 47;
constexpr int box_width = 437;
constexpr int box_height = 251;

} // namespace

DefinitionsForm::DefinitionsForm(Session& session) : AppForm(session, "definitions_form") {}

void DefinitionsForm::build() {
    set_caption(tx("DefinitionsForm", " Cosmolark Help"));
    set_design_size(7650, 5700);
    set_picture("galaxy4.bmp");

    definition_label_ = &add_label("definition_label");
    definition_label_->set_caption(tx("DefinitionsForm", "Term"));
    definition_label_->move(box_left, 8, box_width, 34);
    definition_label_->set_alignment(Alignment::center);
    definition_label_->set_font({"Times New Roman", 18, true, false});
    definition_label_->set_fore_color(yellow);

    // Every document is put in its box when the window is created; only the
    // chosen one is shown. A document is read once a run and kept; one that
    // cannot be read shows why, and is tried again at the next opening.
    // A change of language since reads the documents of the new one.
    if (documents_language_ != desktop().language()) {
        read_documents_ = {};
        documents_language_ = desktop().language();
    }
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        RichTextBox& box = add_rich_text_box("explanation", i);
        box.move(box_left, box_top, box_width, box_height);
        std::string notice;
        if (!read_documents_[at])
            read_documents_[at] = read_rtf_file(desktop().content_file(documents[at]), notice);
        if (read_documents_[at])
            box.set_content(*read_documents_[at]);
        else
            box.set_text(notice);
        box.hide();
        explanation_[static_cast<std::size_t>(i)] = &box;
    }

    ok_button_ = &add_button("ok_button");
    ok_button_->set_caption(tx("DefinitionsForm", "OK"));
    ok_button_->move(200, 310, 100, 30);
    ok_button_->set_font({"MS Sans Serif", 10, true, false});
    ok_button_->on_click = [this] { ok_clicked(); };

    add_hand_icon(*this);
}

void DefinitionsForm::on_load() {
    centre_on_screen();
    title_ = {tx("DefinitionsForm", "Instructions"), tx("DefinitionsForm", "Scoring"),
              tx("DefinitionsForm", "Features"), tx("DefinitionsForm", "IQ Test")};
    // The menus only ask for topics 0..3; anything else shows the instructions.
    const int topic = state().help_topic >= 0 && state().help_topic <= 3 ? state().help_topic : 0;
    const auto t = static_cast<std::size_t>(topic);
    definition_label_->set_caption(title_[t]);
    RichTextBox& box = *explanation_[t];
    box.move(box_left, box_top, box_width, box_height);
    box.set_right_margin(box.width() - 20);
    box.show();
    ok_button_->set_mouse_pointer(pointer_custom);
}

void DefinitionsForm::ok_clicked() {
    // Sound Off means no cue at all, the closing tune included.
    if (state().sound_is_on()) play_musica_cue(desktop());
    unload();
}

} // namespace cosmo
