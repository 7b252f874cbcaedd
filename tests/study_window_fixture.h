#pragma once

// A run of the game on the headless host with the study window loaded
// directly in a subject area, in a temporary copy of the content's text files.

#include "app/app.h"
#include "app_in_folder.h"
#include "content/catalogue.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "study/solarez_study.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace cosmo::testing {

class StudyWindow : public AppInFolder {
  public:
    // change_content runs after the catalogue is read and before the window
    // loads, in the temporary folder: tests damage the content there.
    explicit StudyWindow(int area, std::function<void(ProgramState&)> change_content = {}) {
        app.state.current_level = 0;
        app.state.current_subject = area;
        if (change_content) change_content(app.state);
        Desktop::EventScope scope {desktop};
        app.solarez_study->load();
    }

    SolarezStudy& win() const { return *app.solarez_study; }
    template <typename T = Control> T& get(const char* name, int index = -1) const {
        Control* control = win().find(name, index);
        EXPECT_NE(control, nullptr) << name << "(" << index << ")";
        return dynamic_cast<T&>(*control);
    }
    Label& label(const char* name, int index = -1) const { return get<Label>(name, index); }
    CommandButton& button(const char* name) const { return get<CommandButton>(name); }
    RichTextBox& essay() const { return get<RichTextBox>("fact_list_rich", 0); }

    void click(const char* name) {
        Desktop::EventScope scope {desktop};
        get(name).click();
    }
    void next_page() { click("play_again_command"); }
    void menu(const char* name, int index) {
        Desktop::EventScope scope {desktop};
        get<MenuItem>(name, index).click();
    }
};

} // namespace cosmo::testing
