#pragma once

#include "platform/controls.h"
#include "platform/nav_keys.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cosmo {

class Desktop;
class PropertyWriter;

// A window. The object itself lives for the whole run (its members are the
// window's module state); its controls exist only while it is loaded and are
// built afresh in their design state at every load.
class Form {
  public:
    Form(Desktop& desktop, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Desktop& desktop() const { return desktop_; }
    // A text this window shows, in the game's language (see translation.h).
    std::string tx(const char* context, const char* source) const;
    bool loaded() const { return loaded_; }
    bool visible() const { return loaded_ && visible_; }
    std::uint64_t revision() const { return revision_; }

    // Creates the controls and runs the load handler (nothing if loaded).
    void load();
    // Loads if needed and makes the window visible.
    void show();
    void hide();
    // Runs the query-unload handler, which may cancel; then discards the
    // controls. Returns true when the window is gone.
    bool unload();
    // The user closes the window with its close box.
    bool close_by_user();
    // Discards the window without asking (end of program).
    void force_unload();
    void key_press(int key);
    // A key as the keyboard gives it: Tab and the arrows move the focus,
    // Enter and Space press the focused control, Escape is the window's way
    // back. Keys the window handled before (a key on the title window, Enter
    // in a text or list box) reach it as they did.
    void key_down(NavKey key);

    // The control with the keyboard focus, nullptr for none (or when it no
    // longer shows). Moving the focus changes nothing else.
    Control* focused() const;
    void set_focus(Control* control);
    // After each event: a window that shows keeps a focus while it has
    // something to focus. When the focused control went (a pair left the
    // board, a panel closed) the nearest control takes it; a window that
    // showed with no windowed control gives the focus to the first one that
    // shows later (the review's button); a board of cards alone still waits
    // for Tab, and a focus the window itself took away stays away.
    void keep_focus();

    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    const std::string& picture() const { return picture_; }
    void set_picture(std::string file);
    int back_color() const { return back_color_; }
    void set_back_color(int color);
    // Window geometry in twips.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void set_left(int twips);
    void set_top(int twips);
    void set_width(int twips);
    void set_height(int twips);
    void move(int left, int top);
    // True when this window places its controls in twips instead of pixels.
    bool controls_in_twips() const { return controls_in_twips_; }

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(std::string_view name, int index = -1) const;
    // The picture of the window's `hand_icon_image`, the custom pointer.
    std::string hand_picture() const;
    int next_front_z();
    int next_back_z();
    void control_changed() { ++revision_; }

    void describe(PropertyWriter& out) const;

  protected:
    // Builds the controls in their design state.
    virtual void build() = 0;
    virtual void on_load() {}
    // Returns false to cancel the close. by_user: the close box, not the program.
    virtual bool on_query_unload(bool by_user) {
        (void)by_user;
        return true;
    }
    virtual void on_unload() {}
    virtual void on_key_press(int key) { (void)key; }
    // Escape without a control of the window taking it; by default the
    // window's own key handler sees character 27, as before.
    virtual void on_escape() { on_key_press(nav_key_code(NavKey::escape)); }

    void set_controls_in_twips(bool twips) { controls_in_twips_ = twips; }
    void set_design_size(int width_twips, int height_twips);

  public:
    // Control creation, for build() and the design builders that serve it.
    template <typename T, typename... Args> T& add(std::string name, int index, Args&&... args) {
        auto control =
            std::make_unique<T>(*this, std::move(name), index, std::forward<Args>(args)...);
        T& ref = *control;
        ref.z_ = static_cast<int>(controls_.size());
        controls_.push_back(std::move(control));
        return ref;
    }
    Label& add_label(std::string name, int index = -1) {
        return add<Label>(std::move(name), index);
    }
    CommandButton& add_button(std::string name, int index = -1) {
        return add<CommandButton>(std::move(name), index);
    }
    Image& add_image(std::string name, int index = -1) {
        return add<Image>(std::move(name), index);
    }
    Shape& add_shape(std::string name, int index = -1) {
        return add<Shape>(std::move(name), index);
    }
    Line& add_line(std::string name, int index = -1) { return add<Line>(std::move(name), index); }
    TextBox& add_text_box(std::string name, int index = -1) {
        return add<TextBox>(std::move(name), index);
    }
    ListBox& add_list_box(std::string name, int index = -1) {
        return add<ListBox>(std::move(name), index);
    }
    MenuItem& add_menu(std::string name, int index, std::string caption,
                       MenuItem* parent = nullptr);
    Timer& add_timer(std::string name, int interval_ms, int index = -1);
    RichTextBox& add_rich_text_box(std::string name, int index = -1) {
        return add<RichTextBox>(std::move(name), index);
    }

  private:
    bool finish_unload(bool ask, bool by_user);
    void changed() { ++revision_; }
    void press_focused(Control& control, NavKey key);

    Desktop& desktop_;
    std::string name_;
    bool loaded_ = false;
    bool visible_ = false;
    bool controls_in_twips_ = false;
    std::uint64_t revision_ = 1;
    std::string caption_;
    std::string picture_;
    int back_color_ = button_face;
    int left_ = 0;
    int top_ = 0;
    int width_ = 12000;
    int height_ = 9000;
    int design_width_ = 12000;
    int design_height_ = 9000;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focus_ = nullptr;
    bool focus_wanted_ = false;
};

} // namespace cosmo
