#include "platform/qt/font_preload.h"

#include <dlfcn.h>

namespace cosmo {

FontPreload::FontPreload() {
    // Qt's platform plugins use fontconfig, which Qt's own libraries have
    // already brought into the process: look it up there rather than linking
    // it a second time. Without it there is nothing to prepare.
    using FcInit = int (*)();
    auto init = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init) worker_ = std::thread([init] { init(); });
}

FontPreload::~FontPreload() {
    if (worker_.joinable()) worker_.join();
}

} // namespace cosmo
