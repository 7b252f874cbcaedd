#pragma once

#include <cstdint>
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
    // Counts the loads the window has shown. A window that reloads its form
    // within one event (the next round, a menu entry that opens the same
    // window again) keeps its link, but the views of the old controls must
    // not reach the new ones: they hold the generation they were made in.
    std::uint64_t generation = 0;
    bool live() const { return sink && !detached; }
    void dispatch(const std::function<void()>& action) const {
        if (live()) sink->dispatch(action);
    }
};

// One view's hold on its window's link, valid for the load it was made for.
// A toolkit signal may run on after the game handled it (a key the text box
// still types, a check mark the menu still toggles); the ticket tells the
// view whether the controls it shows are still there.
class ViewTicket {
  public:
    explicit ViewTicket(const ViewLink& link) : link_ {&link}, generation_ {link.generation} {}
    bool live() const { return link_->live() && link_->generation == generation_; }
    void dispatch(const std::function<void()>& action) const {
        if (live()) link_->sink->dispatch(action);
    }

  private:
    const ViewLink* link_;
    std::uint64_t generation_;
};

} // namespace cosmo
