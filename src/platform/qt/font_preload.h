#pragma once

#include <thread>

namespace cosmo {

// Reading the machine's font configuration is the slowest step before the
// first window can show its text, and it needs no window system. Made before
// the application object, this starts it on a worker thread while Qt connects
// to the display; Qt then finds the configuration ready. Joins on destruction.
class FontPreload {
  public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

  private:
    std::thread worker_;
};

} // namespace cosmo
