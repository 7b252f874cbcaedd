#pragma once

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/event_sink.h"
#include "platform/qt/form_window.h"
#include "platform/qt/picture_cache.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace cosmo::test {

// Small pictures written for the tests: a plain colour and a hand pointer.
struct TestPictures {
    QTemporaryDir dir;
    std::string cyan;
    std::string hand;
    TestPictures();
};

// A window with one control of every kind, laid out so that each can be found
// by its pixels. The events it receives are written to `events`.
class SampleForm : public Form {
  public:
    SampleForm(Desktop& desktop, const TestPictures& pictures);
    std::vector<std::string> events;
    bool allow_close = true;

    Label& label(const char* name) const { return static_cast<Label&>(*find(name)); }
    Shape& shape(const char* name) const { return static_cast<Shape&>(*find(name)); }
    Control& control(const char* name) const { return *find(name); }

  protected:
    void build() override;
    void on_key_press(int key) override { events.push_back("form key " + std::to_string(key)); }
    bool on_query_unload(bool by_user) override {
        events.push_back(by_user ? "query close box" : "query");
        return allow_close;
    }

  private:
    const TestPictures& pictures_;
};

// Runs each event of the window on the game and brings the window up to date,
// as the real host does.
class TestSink : public EventSink {
  public:
    explicit TestSink(Desktop& desktop) : desktop_ {desktop} {}
    FormWindow* window = nullptr;
    void dispatch(const std::function<void()>& action) override {
        {
            Desktop::EventScope scope {desktop_};
            action();
        }
        if (window) window->sync();
    }

  private:
    Desktop& desktop_;
};

// The sample form loaded on a headless desktop and shown in a window on the
// offscreen platform.
struct RenderedForm {
    TestPictures pictures;
    HeadlessHost host;
    Desktop desktop {host};
    SampleForm form {desktop, pictures};
    PictureCache cache;
    TestSink sink {desktop};
    std::unique_ptr<FormWindow> window;

    explicit RenderedForm(bool with_events = false);
    // The client area as painted now, one image pixel per logical pixel.
    QImage client();
    QColor pixel(int x, int y);
    void sync() { window->sync(); }
};

} // namespace cosmo::test
