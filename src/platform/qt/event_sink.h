#pragma once

#include <functional>

namespace cosmo {

// Where the windows send what the player does and what their timers say.
// The host runs each action as one event of the game and then brings every
// window up to date.
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void dispatch(const std::function<void()>& action) = 0;
    // False while a message box waits for its answer: timers hold still then.
    virtual bool accepts_ticks() const { return true; }
    // A window has painted itself.
    virtual void window_painted() {}
    // A window is now on another screen.
    virtual void screen_changed() {}
};

// The link of one window's views to the host; cut when the window's form
// unloads, so that a view never touches controls that are gone.
struct ViewLink {
    EventSink* sink = nullptr;
    bool detached = false;
    bool live() const { return sink && !detached; }
    void dispatch(const std::function<void()>& action) const {
        if (live()) sink->dispatch(action);
    }
};

} // namespace cosmo
