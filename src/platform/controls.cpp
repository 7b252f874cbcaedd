#include "platform/controls.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/property_writer.h"
#include "platform/rtf.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace cosmo {

std::string_view kind_name(ControlKind kind) {
    switch (kind) {
    case ControlKind::label:
        return "label";
    case ControlKind::command_button:
        return "command_button";
    case ControlKind::image:
        return "image";
    case ControlKind::shape:
        return "shape";
    case ControlKind::line:
        return "line";
    case ControlKind::text_box:
        return "text_box";
    case ControlKind::list_box:
        return "list_box";
    case ControlKind::menu_item:
        return "menu_item";
    case ControlKind::timer:
        return "timer";
    case ControlKind::rich_text_box:
        return "rich_text_box";
    case ControlKind::chart:
        return "chart";
    }
    return "control";
}

namespace {
std::string_view name_of(Alignment a) {
    return a == Alignment::center ? "center" : "left";
}
std::string_view name_of(BackStyle s) {
    return s == BackStyle::opaque ? "opaque" : "transparent";
}
std::string_view name_of(BorderStyle s) {
    return s == BorderStyle::solid ? "solid" : "none";
}
std::string_view name_of(ShapeType s) {
    return s == ShapeType::oval ? "oval" : "rectangle";
}

void write_font(PropertyWriter& out, const Font& font) {
    out.write("font_name", font.name);
    out.write("font_size", font.size);
    out.write("font_bold", font.bold);
    out.write("font_underline", font.underline);
}
} // namespace

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_ {form}, kind_ {kind}, name_ {std::move(name)}, index_ {index} {}

void Control::changed() {
    ++revision_;
    form_.control_changed();
}

void Control::bring_to_front() {
    assign(z_, form_.next_front_z());
}
void Control::send_to_back() {
    assign(z_, form_.next_back_z());
}

// Like a person's click on the screen, a click reaches only a control that is
// shown and enabled.
void Control::click() {
    if (visible_ && enabled_ && on_click) on_click();
}
void Control::dblclick() {
    if (visible_ && enabled_ && on_dblclick) on_dblclick();
}
void Control::key_press(int key) {
    if (on_key_press) on_key_press(key);
}

void Control::describe(PropertyWriter& out) const {
    out.write("name", name_);
    if (index_ >= 0)
        out.write("index", index_);
    else
        out.write_null("index");
    out.write("kind", kind_name(kind_));
    out.write("visible", visible_);
    out.write("enabled", enabled_);
    out.write("left", left_);
    out.write("top", top_);
    out.write("width", width_);
    out.write("height", height_);
    out.write("tag", tag_);
    out.write("tool_tip", tool_tip_);
    out.write("mouse_pointer", mouse_pointer_);
    out.write("z", z_);
}

void TextControl::set_font_name(std::string name) {
    Font f = font_;
    f.name = std::move(name);
    set_font(f);
}
void TextControl::set_font_size(double size) {
    Font f = font_;
    f.size = size;
    set_font(f);
}
void TextControl::set_font_bold(bool bold) {
    Font f = font_;
    f.bold = bold;
    set_font(f);
}
void TextControl::set_font_underline(bool underline) {
    Font f = font_;
    f.underline = underline;
    set_font(f);
}

void TextControl::describe(PropertyWriter& out) const {
    Control::describe(out);
    out.write("caption", caption_);
    out.write("fore_color", fore_color_);
    out.write("back_color", back_color_);
    write_font(out, font_);
}

Label::Label(Form& form, std::string name, int index)
    : TextControl(form, ControlKind::label, std::move(name), index) {}

void Label::describe(PropertyWriter& out) const {
    TextControl::describe(out);
    out.write("alignment", name_of(alignment_));
    out.write("word_wrap", word_wrap_);
    out.write("back_style", name_of(back_style_));
}

CommandButton::CommandButton(Form& form, std::string name, int index)
    : TextControl(form, ControlKind::command_button, std::move(name), index) {}

Image::Image(Form& form, std::string name, int index)
    : Control(form, ControlKind::image, std::move(name), index) {}

void Image::describe(PropertyWriter& out) const {
    Control::describe(out);
    out.write("picture", picture_);
    out.write("stretch", stretch_);
}

Shape::Shape(Form& form, std::string name, int index, ControlKind kind)
    : Control(form, kind, std::move(name), index) {}

void Shape::describe(PropertyWriter& out) const {
    Control::describe(out);
    if (kind() == ControlKind::shape) out.write("shape", name_of(shape_));
    out.write("border_style", name_of(border_style_));
    out.write("border_width", border_width_);
    out.write("border_color", border_color_);
    if (kind() == ControlKind::shape) {
        out.write("back_style", name_of(back_style_));
        out.write("back_color", back_color_);
    }
}

Line::Line(Form& form, std::string name, int index)
    : Shape(form, std::move(name), index, ControlKind::line) {}

TextBox::TextBox(Form& form, std::string name, int index)
    : TextControl(form, ControlKind::text_box, std::move(name), index) {
    set_back_color(white);
}

void TextBox::set_text(std::string text) {
    if (max_length_ > 0) text = first_characters(text, static_cast<std::size_t>(max_length_));
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
    if (on_change) on_change();
}

void TextBox::set_max_length(int length) {
    assign(max_length_, std::max(0, length));
    if (max_length_ > 0 && character_count(text_) > static_cast<std::size_t>(max_length_))
        set_text(text_);
}

void TextBox::describe(PropertyWriter& out) const {
    TextControl::describe(out);
    out.write("text", text_);
}

ListBox::ListBox(Form& form, std::string name, int index)
    : TextControl(form, ControlKind::list_box, std::move(name), index) {
    set_back_color(white);
}

void ListBox::add_item(std::string item) {
    items_.push_back(std::move(item));
    changed();
}

void ListBox::clear() {
    if (items_.empty() && list_index_ == -1) return;
    items_.clear();
    list_index_ = -1;
    changed();
}

void ListBox::set_list_index(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    assign(list_index_, index);
}

std::string ListBox::text() const {
    return list_index_ >= 0 ? items_[static_cast<std::size_t>(list_index_)] : std::string {};
}

void ListBox::describe(PropertyWriter& out) const {
    TextControl::describe(out);
    out.write("items", items_);
    out.write("list_index", list_index_);
    out.write("text", text());
}

MenuItem::MenuItem(Form& form, std::string name, int index, MenuItem* parent)
    : Control(form, ControlKind::menu_item, std::move(name), index), parent_ {parent} {}

void MenuItem::describe(PropertyWriter& out) const {
    Control::describe(out);
    out.write("caption", caption_);
    out.write("checked", checked_);
    if (parent_) out.write("parent", parent_->name());
}

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, ControlKind::timer, std::move(name), index) {
    rearm();
}

void Timer::rearm() {
    arm_serial_ = form().desktop().next_serial();
    changed();
}

void Timer::set_interval(int ms) {
    if (ms < 0) ms = 0;
    if (ms == interval_) return;
    interval_ = ms;
    rearm();
}

void Timer::set_enabled(bool enabled) {
    if (enabled == this->enabled()) return;
    Control::set_enabled(enabled);
    if (enabled) rearm();
}

void Timer::tick() {
    if (on_tick) on_tick();
}

void Timer::describe(PropertyWriter& out) const {
    Control::describe(out);
    out.write("interval", interval_);
}

RichTextBox::RichTextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::rich_text_box, std::move(name), index) {
    font_.name = "Arial";
    font_.size = 10;
}

void RichTextBox::set_text(std::string_view text) {
    RichText plain;
    plain.set_plain(text);
    set_content(std::move(plain));
}

void RichTextBox::set_content(RichText content) {
    content_ = std::move(content);
    marked_spans_.clear();
    ++content_serial_;
    sel_start_ = 0;
    sel_length_ = 0;
    changed();
}

void RichTextBox::load_file(const std::string& file) {
    std::string notice;
    std::optional<RichText> document = read_rtf_file(file, notice);
    if (document)
        set_content(std::move(*document));
    else
        set_text(notice);
}

void RichTextBox::set_sel_start(int start) {
    int length = 0;
    content_.clamp(start, length);
    sel_start_ = start;
    sel_length_ = 0;
    ++caret_serial_;
    changed();
}

void RichTextBox::set_sel_length(int length) {
    int start = sel_start_;
    content_.clamp(start, length);
    assign(sel_length_, length);
}

template <typename F> void RichTextBox::format_selection(F&& apply) {
    int start = sel_start_;
    int length = sel_length_;
    content_.clamp(start, length);
    for (int i = start; i < start + length; ++i)
        apply(content_.formats[static_cast<std::size_t>(i)]);
    if (length > 0) {
        ++content_serial_;
        changed();
    }
}

void RichTextBox::set_sel_bold(bool bold) {
    format_selection([bold](CharFormat& f) { f.bold = bold; });
}

void RichTextBox::set_sel_underline(bool underline) {
    format_selection([underline](CharFormat& f) { f.underline = underline; });
}

void RichTextBox::replace_selection(const RichText& with) {
    content_.replace(sel_start_, sel_length_, with);
    ++content_serial_;
    sel_start_ += static_cast<int>(with.text.size());
    sel_length_ = 0;
    int length = 0;
    content_.clamp(sel_start_, length);
    changed();
}

void RichTextBox::describe(PropertyWriter& out) const {
    Control::describe(out);
    out.write("text", content_.text);
    out.write("sel_start", sel_start_);
    out.write("sel_length", sel_length_);
    out.write("right_margin", right_margin_);
    out.write("back_color", back_color_);
    out.write("bold_spans", content_.bold_spans());
    std::vector<std::pair<int, int>> underline;
    for (const auto& run : content_.runs())
        if (run.format.underline) underline.emplace_back(run.start, run.length);
    out.write("underline_spans", underline);
    write_font(out, font_);
}

} // namespace cosmo
