#pragma once

// The whole game on the headless host, working in a temporary copy of the
// delivered catalogue and essays, with the catalogue read and a player signed
// in: the ground every window test stands on.

#include "app/app.h"
#include "content/catalogue.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "temp_folder.h"

#include <filesystem>

namespace cosmo::testing {

inline HeadlessHost::Options host_options(unsigned long long seed) {
    HeadlessHost::Options options;
    options.seed = seed;
    return options;
}

class AppInFolder {
  public:
    explicit AppInFolder(unsigned long long seed = 1) : host {host_options(seed)} {
        folder.copy_content_texts(COSMOLARK_CONTENT_DIR);
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(folder.path(""));
        host.attach(desktop);
        load_category_tables(app.state.catalogue);
        load_catalogue(app.state.catalogue);
        app.state.player_name = "Ann Lee";
        app.state.player_first_name = "Ann";
    }
    ~AppInFolder() { std::filesystem::current_path(old_dir_); }
    AppInFolder(const AppInFolder&) = delete;
    AppInFolder& operator=(const AppInFolder&) = delete;

    TempFolder folder;
    HeadlessHost host;
    Desktop desktop {host};
    App app {desktop};

  private:
    std::filesystem::path old_dir_;
};

} // namespace cosmo::testing
