#pragma once

// A run of the game on the headless host with the IQ test window loaded
// directly for a subject area, in a temporary copy of the content's text files.

#include "app/app.h"
#include "content/catalogue.h"
#include "iq_test/solar_iq.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace cosmo::testing {

class IqWindow {
  public:
    // `damage` may change the catalogue tables or the folder before the window loads.
    explicit IqWindow(int area, unsigned long long seed = 1,
                      const std::function<void(Catalogue&, TempFolder&)>& damage = {})
        : host {options(seed)} {
        namespace fs = std::filesystem;
        folder.copy_content_texts(COSMOLARK_CONTENT_DIR);
        old_dir_ = fs::current_path();
        fs::current_path(folder.path(""));
        host.attach(desktop);
        load_category_tables(app.state.catalogue);
        load_catalogue(app.state.catalogue);
        if (damage) damage(app.state.catalogue, folder);
        app.state.current_level = -1;
        app.state.current_subject = area;
        app.state.player_name = "Ann Lee";
        app.state.player_first_name = "Ann";
        Desktop::EventScope scope {desktop};
        app.solar_iq->load();
    }
    ~IqWindow() { std::filesystem::current_path(old_dir_); }
    IqWindow(const IqWindow&) = delete;
    IqWindow& operator=(const IqWindow&) = delete;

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

    TempFolder folder;
    HeadlessHost host;
    Desktop desktop {host};
    App app {desktop};

  private:
    static HeadlessHost::Options options(unsigned long long seed) {
        HeadlessHost::Options o;
        o.seed = seed;
        return o;
    }
    std::filesystem::path old_dir_;
};

} // namespace cosmo::testing
