#pragma once

// A run of the game on the headless host with the IQ test window loaded
// directly for a subject area, in a temporary copy of the content's text files.

#include "app/app.h"
#include "app_in_folder.h"
#include "content/catalogue.h"
#include "iq_test/solar_iq.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace cosmo::testing {

class IqWindow : public AppInFolder {
  public:
    // `damage` may change the catalogue tables or the folder before the window loads.
    explicit IqWindow(int area, unsigned long long seed = 1,
                      const std::function<void(Catalogue&, TempFolder&)>& damage = {})
        : AppInFolder(seed) {
        if (damage) damage(app.state.catalogue, folder);
        app.state.current_level = -1;
        app.state.current_subject = area;
        Desktop::EventScope scope {desktop};
        app.solar_iq->load();
    }

    SolarIq& win() const { return *app.solar_iq; }
    const SolarIq::TestState& test() const { return win().test(); }
    template <typename T = Control> T& get(const char* name, int index = -1) const {
        Control* control = win().find(name, index);
        EXPECT_NE(control, nullptr) << name << "(" << index << ")";
        return dynamic_cast<T&>(*control);
    }
    Label& label(const char* name, int index = -1) const { return get<Label>(name, index); }
    Label& title(int i) const { return label("capsule_title", i); }
    Image& picture(int i) const { return get<Image>("Image1", i); }
    Shape& frame(int i) const { return get<Shape>("card_border_shape", i); }
    RichTextBox& essay_box() const { return get<RichTextBox>("fact_list_rich"); }
    CommandButton& continue_button() const { return get<CommandButton>("CONTINUE_COMMAND"); }

    void click(Control& control) {
        Desktop::EventScope scope {desktop};
        control.click();
    }
    void click(const char* name, int index = -1) { click(get(name, index)); }
    void answer(bool right) {
        const int a = test().answer_card;
        click(title(right ? a : (a == 0 ? 1 : 0)));
    }
};

} // namespace cosmo::testing
