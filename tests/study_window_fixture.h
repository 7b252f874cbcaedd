#pragma once

// A run of the game on the headless host with the study window loaded
// directly in a subject area, in a temporary copy of the content's text files.

#include "app/app.h"
#include "content/catalogue.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "study/solarez_study.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace cosmo::testing {

class StudyWindow {
  public:
    // change_content runs after the catalogue is read and before the window
    // loads, in the temporary folder: tests damage the content there.
    explicit StudyWindow(int area, std::function<void(ProgramState&)> change_content = {}) {
        namespace fs = std::filesystem;
        folder.copy_content_texts(COSMOLARK_CONTENT_DIR);
        old_dir_ = fs::current_path();
        fs::current_path(folder.path(""));
        host.attach(desktop);
        load_category_tables(app.state.catalogue);
        load_catalogue(app.state.catalogue);
        app.state.current_level = 0;
        app.state.current_subject = area;
        app.state.player_name = "Ann Lee";
        app.state.player_first_name = "Ann";
        if (change_content) change_content(app.state);
        Desktop::EventScope scope {desktop};
        app.solarez_study->load();
    }
    ~StudyWindow() { std::filesystem::current_path(old_dir_); }
    StudyWindow(const StudyWindow&) = delete;
    StudyWindow& operator=(const StudyWindow&) = delete;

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

    TempFolder folder;
    HeadlessHost host;
    Desktop desktop {host};
    App app {desktop};

  private:
    std::filesystem::path old_dir_;
};

} // namespace cosmo::testing
