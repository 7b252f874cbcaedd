#pragma once

#include "platform/rich_text.h"
#include "platform/units.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cosmo {

class Form;
class PropertyWriter;

enum class ControlKind {
    label,
    command_button,
    image,
    shape,
    line,
    text_box,
    list_box,
    menu_item,
    timer,
    rich_text_box,
    chart
};
std::string_view kind_name(ControlKind kind);

enum class Alignment { left, center };
enum class BackStyle { transparent, opaque };
enum class BorderStyle { none, solid };
enum class ShapeType { rectangle, oval };

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.0; // points
    bool bold = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// A named element of a window. Its properties are the game's state: handlers
// read them back, so every setter records a change only when the value moves.
class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; } // -1 outside a control array
    Form& form() const { return form_; }
    std::uint64_t revision() const { return revision_; }

    bool visible() const { return visible_; }
    void set_visible(bool visible) { assign(visible_, visible); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool enabled() const { return enabled_; }
    virtual void set_enabled(bool enabled) { assign(enabled_, enabled); }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void set_left(int v) { assign(left_, v); }
    void set_top(int v) { assign(top_, v); }
    void set_width(int v) { assign(width_, v); }
    void set_height(int v) { assign(height_, v); }
    void move(int left, int top) {
        set_left(left);
        set_top(top);
    }
    void move(int left, int top, int width, int height) {
        move(left, top);
        set_width(width);
        set_height(height);
    }
    int right() const { return left_ + width_; }
    int bottom() const { return top_ + height_; }

    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { assign(tag_, std::move(tag)); }
    // The hint shown when the pointer rests on the control (also when it is
    // disabled, to say why); "" for none.
    const std::string& tool_tip() const { return tool_tip_; }
    void set_tool_tip(std::string tip) { assign(tool_tip_, std::move(tip)); }
    int mouse_pointer() const { return mouse_pointer_; }
    void set_mouse_pointer(int pointer) { assign(mouse_pointer_, pointer); }

    // Stacking order within the window: higher is in front.
    int z() const { return z_; }
    void bring_to_front();
    void send_to_back();

    // Events. A control array's handler is bound with its index by the form.
    std::function<void()> on_click;
    std::function<void()> on_dblclick;
    std::function<void(int)> on_key_press;

    // What the renderer and the driver call when the user acts.
    // Nothing happens on a hidden or disabled control.
    void click();
    void dblclick();
    void key_press(int key);

    // Writes every property by its driver name.
    virtual void describe(PropertyWriter& out) const;

    // Two controls that show one card (its title and its picture) are one
    // stop of the keyboard focus and one object for a screen reader.
    void share_focus_with(Control& other) {
        focus_partner_ = &other;
        other.focus_partner_ = this;
    }
    Control* focus_partner() const { return focus_partner_; }
    // False for a windowed control that Tab passes by (a box that only
    // serves as a background).
    bool tab_stop() const { return tab_stop_; }
    void set_tab_stop(bool stop) { tab_stop_ = stop; }
    // True for a windowed control that helps beside the game (a speaker
    // button, the summary's progress and review buttons): Tab reaches it after
    // everything the game itself offers, the arrows keep to the game's own
    // controls, and it never takes the focus when its window shows, so the
    // game's keys work as before.
    bool late_stop() const { return late_stop_; }
    void set_late_stop(bool late) { late_stop_ = late; }
    // Tells a screen reader whether the card is the one picked; unset for
    // controls that are never picked.
    std::function<bool()> is_chosen;
    // What a screen reader calls a control that shows no caption of its own
    // (a text box, a list); "" for none. Readers only: the window never shows it.
    const std::string& accessible_name() const { return accessible_name_; }
    void set_accessible_name(std::string name) { accessible_name_ = std::move(name); }
    // True for what only decorates (a shadow twin that repeats a caption one
    // pixel off): a screen reader leaves it out.
    bool decorative() const { return decorative_; }
    void set_decorative(bool decorative) { decorative_ = decorative; }

  protected:
    template <typename T, typename V> void assign(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        changed();
    }
    void changed();

  private:
    friend class Form;
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    std::uint64_t revision_ = 1;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 100;
    int height_ = 20;
    std::string tag_;
    std::string tool_tip_;
    int mouse_pointer_ = pointer_default;
    int z_ = 0;
    Control* focus_partner_ = nullptr;
    bool tab_stop_ = true;
    bool late_stop_ = false;
    std::string accessible_name_;
    bool decorative_ = false;
};

// Shared by the controls that show text in a font and colours.
class TextControl : public Control {
  public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption) { assign(caption_, std::move(caption)); }
    const Font& font() const { return font_; }
    void set_font(const Font& font) { assign(font_, font); }
    void set_font_name(std::string name);
    void set_font_size(double size);
    void set_font_bold(bool bold);
    void set_font_underline(bool underline);
    int fore_color() const { return fore_color_; }
    void set_fore_color(int color) { assign(fore_color_, color); }
    int back_color() const { return back_color_; }
    void set_back_color(int color) { assign(back_color_, color); }
    void describe(PropertyWriter& out) const override;

  private:
    std::string caption_;
    Font font_;
    int fore_color_ = window_text;
    int back_color_ = button_face;
};

class Label : public TextControl {
  public:
    Label(Form& form, std::string name, int index);
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment a) { assign(alignment_, a); }
    bool word_wrap() const { return word_wrap_; }
    void set_word_wrap(bool wrap) { assign(word_wrap_, wrap); }
    BackStyle back_style() const { return back_style_; }
    void set_back_style(BackStyle style) { assign(back_style_, style); }
    void describe(PropertyWriter& out) const override;

  private:
    Alignment alignment_ = Alignment::left;
    bool word_wrap_ = true;
    BackStyle back_style_ = BackStyle::transparent;
};

class CommandButton : public TextControl {
  public:
    CommandButton(Form& form, std::string name, int index);
    // The window's default button: Enter presses it while nothing has the focus.
    bool is_default() const { return default_; }
    void set_default(bool is_default) { assign(default_, is_default); }

  private:
    bool default_ = false;
};

class Image : public Control {
  public:
    Image(Form& form, std::string name, int index);
    // The file name of the picture shown, "" for none.
    const std::string& picture() const { return picture_; }
    void set_picture(std::string file) { assign(picture_, std::move(file)); }
    void copy_picture_from(const Image& other) { set_picture(other.picture()); }
    bool stretch() const { return stretch_; }
    void set_stretch(bool stretch) { assign(stretch_, stretch); }
    void describe(PropertyWriter& out) const override;

  private:
    std::string picture_;
    bool stretch_ = false;
};

// Rectangles, ovals and lines share border properties.
class Shape : public Control {
  public:
    Shape(Form& form, std::string name, int index, ControlKind kind = ControlKind::shape);
    ShapeType shape() const { return shape_; }
    void set_shape(ShapeType shape) { assign(shape_, shape); }
    BorderStyle border_style() const { return border_style_; }
    void set_border_style(BorderStyle style) { assign(border_style_, style); }
    int border_width() const { return border_width_; }
    void set_border_width(int width) { assign(border_width_, width); }
    int border_color() const { return border_color_; }
    void set_border_color(int color) { assign(border_color_, color); }
    BackStyle back_style() const { return back_style_; }
    void set_back_style(BackStyle style) { assign(back_style_, style); }
    int back_color() const { return back_color_; }
    void set_back_color(int color) { assign(back_color_, color); }
    void describe(PropertyWriter& out) const override;

  private:
    ShapeType shape_ = ShapeType::rectangle;
    BorderStyle border_style_ = BorderStyle::solid;
    int border_width_ = 1;
    int border_color_ = window_text;
    BackStyle back_style_ = BackStyle::transparent;
    int back_color_ = white;
};

// A straight line from (left, top) to (left + width, top + height).
class Line : public Shape {
  public:
    Line(Form& form, std::string name, int index);
};

class TextBox : public TextControl {
  public:
    TextBox(Form& form, std::string name, int index);
    const std::string& text() const { return text_; }
    // Replaces the text and fires the change event. Text beyond max_length
    // characters is cut off.
    void set_text(std::string text);
    std::function<void()> on_change;
    void describe(PropertyWriter& out) const override;

    // The most characters (not bytes) the box takes; 0 for no limit.
    int max_length() const { return max_length_; }
    void set_max_length(int length);

  private:
    std::string text_;
    int max_length_ = 0;
};

class ListBox : public TextControl {
  public:
    ListBox(Form& form, std::string name, int index);
    const std::vector<std::string>& items() const { return items_; }
    void add_item(std::string item);
    void clear();
    int list_index() const { return list_index_; }
    // Selects an entry (-1: none); an index out of range selects nothing.
    void set_list_index(int index);
    // The selected entry, "" when none is selected.
    std::string text() const;
    void describe(PropertyWriter& out) const override;

  private:
    std::vector<std::string> items_;
    int list_index_ = -1;
};

class MenuItem : public Control {
  public:
    MenuItem(Form& form, std::string name, int index, MenuItem* parent);
    MenuItem* parent() const { return parent_; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption) { assign(caption_, std::move(caption)); }
    bool checked() const { return checked_; }
    void set_checked(bool checked) { assign(checked_, checked); }
    void describe(PropertyWriter& out) const override;

  private:
    MenuItem* parent_;
    std::string caption_;
    bool checked_ = false;
};

class Timer : public Control {
  public:
    Timer(Form& form, std::string name, int index);
    int interval() const { return interval_; }
    void set_interval(int ms);
    void set_enabled(bool enabled) override;
    // Changes whenever the timer is (re)started: hosts restart their count then.
    std::uint64_t arm_serial() const { return arm_serial_; }
    bool running() const { return enabled() && interval_ > 0; }
    std::function<void()> on_tick;
    void tick();
    void describe(PropertyWriter& out) const override;

  private:
    void rearm();
    int interval_ = 0;
    std::uint64_t arm_serial_ = 0;
};

class RichTextBox : public Control {
  public:
    RichTextBox(Form& form, std::string name, int index);

    const RichText& content() const { return content_; }
    const std::string& text() const { return content_.text; }
    // Replaces the whole text with plain text; the selection goes to 0.
    void set_text(std::string_view text);
    void set_content(RichText content);
    // Loads an .rtf file from the working folder. A file that is missing,
    // cannot be read or is damaged shows one line naming it and what is wrong.
    void load_file(const std::string& file);
    // Bumped whenever the text or its formats change, so that a renderer
    // builds its document again only then.
    std::uint64_t content_serial() const { return content_serial_; }

    int sel_start() const { return sel_start_; }
    int sel_length() const { return sel_length_; }
    // Setting the start places the caret (length 0) and scrolls it into view.
    void set_sel_start(int start);
    void set_sel_length(int length);
    void set_sel_bold(bool bold);
    void set_sel_underline(bool underline);
    // The selected text with its formats, and replacing the selection with one.
    RichText selected() const { return content_.slice(sel_start_, sel_length_); }
    void replace_selection(const RichText& with);

    int right_margin() const { return right_margin_; }
    void set_right_margin(int pixels) { assign(right_margin_, pixels); }
    int back_color() const { return back_color_; }
    void set_back_color(int color) { assign(back_color_, color); }
    const Font& font() const { return font_; }
    void set_font(const Font& font) { assign(font_, font); }
    // Bumped whenever the caret is placed, so a renderer scrolls to it.
    std::uint64_t caret_serial() const { return caret_serial_; }
    // Spans (start, length) of the text a screen reader tells apart from the
    // rest, as an essay's clue sentences; a new text clears them. Readers
    // only: what the window shows does not change.
    const std::vector<std::pair<int, int>>& marked_spans() const { return marked_spans_; }
    void set_marked_spans(std::vector<std::pair<int, int>> spans) {
        marked_spans_ = std::move(spans);
    }
    void describe(PropertyWriter& out) const override;

  private:
    template <typename F> void format_selection(F&& apply);
    RichText content_;
    int sel_start_ = 0;
    int sel_length_ = 0;
    int right_margin_ = 0;
    int back_color_ = white;
    Font font_;
    std::uint64_t caret_serial_ = 0;
    std::uint64_t content_serial_ = 0;
    std::vector<std::pair<int, int>> marked_spans_;
};

} // namespace cosmo
