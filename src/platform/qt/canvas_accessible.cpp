#include "platform/qt/canvas_accessible.h"

#include "platform/control_reading.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/chart_accessible.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_text.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace cosmo {

namespace {

// A card is known by its title, the control that stays on the card.
const Control& card_key(const Control& control) {
    const Control* partner = control.focus_partner();
    return partner && control.kind() == ControlKind::image ? *partner : control;
}

QAccessible::Role role_of(ReadingRole role) {
    switch (role) {
    case ReadingRole::button:
    case ReadingRole::card:
        return QAccessible::Button;
    case ReadingRole::text_field:
        return QAccessible::EditableText;
    case ReadingRole::list:
        return QAccessible::List;
    case ReadingRole::document:
        return QAccessible::Document;
    case ReadingRole::picture:
        return QAccessible::Graphic;
    case ReadingRole::text:
        break;
    }
    return QAccessible::StaticText;
}

// What every object the canvas reads out on its own has in common: it has no
// widget and no children, sits in the canvas's window, and holds the canvas
// weakly, so that it answers nothing once the window is gone.
class CanvasLeafAccessible : public QAccessibleInterface {
  public:
    explicit CanvasLeafAccessible(Canvas* canvas) : canvas_ {canvas} {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return canvas_ ? canvas_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    // A rectangle of the form's stage in screen coordinates.
    QRect on_screen(const QRect& stage_rect) const {
        const QRect r = canvas_->stage().to_view(stage_rect);
        return QRect(canvas_->mapToGlobal(r.topLeft()), r.size());
    }

    QPointer<Canvas> canvas_;
};

// One painted control, found again by name and index at every question, so
// that it never reads a control that is gone.
class PaintedControlAccessible : public CanvasLeafAccessible, public QAccessibleActionInterface {
  public:
    PaintedControlAccessible(Canvas* canvas, std::string name, int index)
        : CanvasLeafAccessible {canvas}, name_ {std::move(name)}, index_ {index} {}

    const Control* control() const {
        if (!canvas_ || canvas_->detached()) return nullptr;
        const Control* c = canvas_->form().find(name_, index_);
        if (!c) return nullptr;
        // A card whose title went is read through its picture.
        if (const Control* partner = c->focus_partner(); !c->visible() && partner)
            return partner->visible() ? partner : c;
        return c;
    }
    std::optional<ControlReading> reading() const {
        const Control* c = control();
        return c ? read_control(*c) : std::nullopt;
    }

    bool isValid() const override { return control() != nullptr; }

    QString text(QAccessible::Text t) const override {
        auto r = reading();
        if (!r) return {};
        switch (t) {
        case QAccessible::Name:
            return to_qstring(r->name.empty() ? r->value : r->name);
        case QAccessible::Value:
            return to_qstring(r->value);
        case QAccessible::Description:
            // Readers say what the thing is after its name: a card, and
            // whether it is the one picked.
            if (r->role != ReadingRole::card) return {};
            return r->chosen ? QStringLiteral("card, chosen") : QStringLiteral("card");
        default:
            return {};
        }
    }

    QRect rect() const override {
        const Control* c = control();
        if (!c || !canvas_) return {};
        QRect r = control_rect(*c);
        if (const Control* partner = c->focus_partner(); partner && partner->visible())
            r = r.united(control_rect(*partner));
        return on_screen(r);
    }
    QAccessible::Role role() const override {
        auto r = reading();
        return r ? role_of(r->role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const Control* c = control();
        auto r = reading();
        if (!c || !r) {
            s.invalid = true;
            return s;
        }
        s.focusable = r->activatable;
        const Control* focus = c->form().focused();
        s.focused = focus && (focus == c || focus == c->focus_partner());
        s.checkable = r->role == ReadingRole::card;
        s.checked = r->chosen;
        s.disabled = !c->enabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override {
        auto r = reading();
        return r && r->activatable ? QStringList {pressAction()} : QStringList {};
    }
    void doAction(const QString& action) override {
        const Control* c = control();
        if (action != pressAction() || !c || !canvas_ || !canvas_->on_click) return;
        // The same path as a click of the mouse on the control.
        canvas_->on_click(const_cast<Control&>(*c));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::string name_;
    int index_;
};

// The window's status line: an object with no place on the screen whose name
// and text are the last announcement. Screen readers speak a status line's
// changes as they come, and read it again on request (Orca: Insert+End... or
// its "read status bar" command).
class StatusLineAccessible : public CanvasLeafAccessible, public QAccessibleTextInterface {
  public:
    explicit StatusLineAccessible(Canvas* canvas) : CanvasLeafAccessible {canvas} {}

    QString said() const { return canvas_ ? canvas_->announcement() : QString {}; }

    bool isValid() const override { return !canvas_.isNull(); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? said() : QString {};
    }
    QRect rect() const override {
        if (!canvas_) return {};
        // The bottom edge of the window, where a status bar would sit.
        const QRect r = canvas_->rect();
        return QRect(canvas_->mapToGlobal(QPoint(r.left(), r.bottom())), QSize(r.width(), 1));
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invalid = canvas_.isNull();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // QAccessibleTextInterface: the whole announcement is one piece of text.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = said();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size())
                      : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* start,
                             int* end) const override {
        *start = *end = -1;
        return {};
    }
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* start,
                            int* end) const override {
        *start = *end = -1;
        return {};
    }
    QString textAtOffset(int, QAccessible::TextBoundaryType, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return said();
    }
    int characterCount() const override { return static_cast<int>(said().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A clue sentence of an essay, read as a heading beside the essay so that a
// reader tells it apart from the rest of the text (which shows it in bold).
class ClueAccessible : public CanvasLeafAccessible {
  public:
    ClueAccessible(Canvas* canvas, std::string name, int index, std::size_t mark)
        : CanvasLeafAccessible {canvas}, name_ {std::move(name)}, index_ {index}, mark_ {mark} {}

    const RichTextBox* box() const {
        if (!canvas_ || canvas_->detached()) return nullptr;
        const Control* c = canvas_->form().find(name_, index_);
        return c && c->kind() == ControlKind::rich_text_box && c->visible()
                   ? static_cast<const RichTextBox*>(c)
                   : nullptr;
    }
    bool isValid() const override { return !canvas_.isNull(); }
    QString text(QAccessible::Text t) const override {
        const RichTextBox* b = box();
        if (!b || t != QAccessible::Name || mark_ >= b->marked_spans().size()) return {};
        const auto [start, length] = b->marked_spans()[mark_];
        const std::string& all = b->text();
        if (start < 0 || static_cast<std::size_t>(start) >= all.size()) return {};
        return to_qstring(
                   all.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)))
            .simplified();
    }
    QRect rect() const override {
        const RichTextBox* b = box();
        if (!b || !canvas_) return {};
        return on_screen(control_rect(*b));
    }
    QAccessible::Role role() const override { return QAccessible::Heading; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invalid = box() == nullptr;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }

  private:
    std::string name_;
    int index_;
    std::size_t mark_;
};

// A window: a frame named by its caption without the blanks that place it.
class FrameAccessible : public QAccessibleWidget {
  public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->windowTitle().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// The rows of a window as a reader goes through them: things whose tops lie
// above the middle of a row's first thing share its row, left to right.
template <typename T, typename RectOf> void sort_rows(std::vector<T>& items, RectOf rect_of) {
    std::stable_sort(items.begin(), items.end(),
                     [&](auto* a, auto* b) { return rect_of(a).top() < rect_of(b).top(); });
    auto row_start = items.begin();
    while (row_start != items.end()) {
        const int middle = rect_of(*row_start).center().y();
        auto row_end = std::find_if(row_start, items.end(),
                                    [&](auto* i) { return rect_of(i).top() >= middle; });
        if (row_end == row_start) ++row_end;
        std::stable_sort(row_start, row_end,
                         [&](auto* a, auto* b) { return rect_of(a).left() < rect_of(b).left(); });
        row_start = row_end;
    }
}

// The canvas: its real widgets and its painted controls in reading order,
// then its status line.
class CanvasAccessible : public QAccessibleWidget {
  public:
    explicit CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}
    ~CanvasAccessible() override {
        for (const auto& [key, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
        for (const auto& [key, id] : chart_ids_)
            QAccessible::deleteAccessibleInterface(id);
        for (const auto& [key, id] : clue_ids_)
            QAccessible::deleteAccessibleInterface(id);
        if (status_id_) QAccessible::deleteAccessibleInterface(status_id_);
    }

    QAccessibleInterface* chart_interface(const Control& chart) const {
        auto key = std::make_pair(chart.name(), chart.index());
        auto found = chart_ids_.find(key);
        if (found != chart_ids_.end()) return QAccessible::accessibleInterface(found->second);
        QAccessibleInterface* made = make_chart_accessible(*canvas(), key.first, key.second);
        chart_ids_[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    QAccessibleInterface* clue_interface(const Control& box, std::size_t mark) const {
        auto key = std::make_tuple(box.name(), box.index(), mark);
        auto found = clue_ids_.find(key);
        if (found != clue_ids_.end()) return QAccessible::accessibleInterface(found->second);
        auto* made = new ClueAccessible(canvas(), box.name(), box.index(), mark);
        clue_ids_[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    QAccessibleInterface* status_line() const {
        if (status_id_) return QAccessible::accessibleInterface(status_id_);
        auto* made = new StatusLineAccessible(canvas());
        status_id_ = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    Canvas* canvas() const { return static_cast<Canvas*>(widget()); }

    std::vector<Control*> painted() const {
        if (canvas()->detached()) return {};
        return readable_painted_controls(canvas()->form());
    }

    QAccessibleInterface* interface_for(const Control& control) const {
        const Control& key_control = card_key(control);
        auto key = std::make_pair(key_control.name(), key_control.index());
        auto found = ids_.find(key);
        if (found != ids_.end()) return QAccessible::accessibleInterface(found->second);
        auto* made = new PaintedControlAccessible(canvas(), key.first, key.second);
        ids_[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    // Everything a reader lists, in order: the real widgets that show and the
    // painted controls by their place, then hidden widgets, then the status line.
    std::vector<QAccessibleInterface*> ordered() const {
        std::vector<QAccessibleInterface*> shown;
        std::vector<QAccessibleInterface*> hidden;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* w = QAccessibleWidget::child(i))
                (w->state().invisible ? hidden : shown).push_back(w);
        for (Control* c : painted())
            shown.push_back(interface_for(*c));
        if (!canvas()->detached()) {
            for (const auto& owned : canvas()->form().controls()) {
                if (!owned->visible()) continue;
                if (owned->kind() == ControlKind::chart) {
                    shown.push_back(chart_interface(*owned));
                } else if (owned->kind() == ControlKind::rich_text_box) {
                    const auto& marks = static_cast<const RichTextBox&>(*owned).marked_spans();
                    for (std::size_t k = 0; k < marks.size(); ++k)
                        shown.push_back(clue_interface(*owned, k));
                }
            }
        }
        sort_by_panel(shown);
        shown.insert(shown.end(), hidden.begin(), hidden.end());
        shown.push_back(status_line());
        return shown;
    }

    // The panels of the window (frames drawn round a group of controls, as
    // the summary's score boxes and rank ladders) where they show, on screen.
    std::vector<QRect> panels() const {
        std::vector<QRect> out;
        if (canvas()->detached()) return out;
        for (const auto& owned : canvas()->form().controls()) {
            const Control& c = *owned;
            if (c.kind() != ControlKind::shape || !c.visible()) continue;
            QRect r = canvas()->stage().to_view(control_rect(c));
            out.emplace_back(canvas()->mapToGlobal(r.topLeft()), r.size());
        }
        return out;
    }

    // A reader goes through a window panel by panel, each panel's contents
    // top to bottom and left to right, and the panels themselves (and what
    // lies in none) in the same order.
    void sort_by_panel(std::vector<QAccessibleInterface*>& items) const {
        const std::vector<QRect> frames = panels();
        struct Group {
            QRect place;
            std::vector<QAccessibleInterface*> items;
        };
        std::vector<Group> groups;
        std::map<int, std::size_t> group_of_frame;
        for (QAccessibleInterface* item : items) {
            const QRect r = item->rect();
            int smallest = -1;
            for (std::size_t f = 0; f < frames.size(); ++f) {
                const QRect& frame = frames[f];
                if (!frame.contains(r) || frame == r) continue;
                const auto area = [](const QRect& q) { return 1LL * q.width() * q.height(); };
                if (smallest < 0 || area(frame) < area(frames[static_cast<std::size_t>(smallest)]))
                    smallest = static_cast<int>(f);
            }
            if (smallest < 0) {
                groups.push_back({r, {item}});
                continue;
            }
            auto [at, added] = group_of_frame.try_emplace(smallest, groups.size());
            if (added) groups.push_back({frames[static_cast<std::size_t>(smallest)], {}});
            groups[at->second].items.push_back(item);
        }
        // Panels of several things stacked one under another (the summary's
        // score boxes beside its rank ladder) are read as a column, top to
        // bottom, before the column beside them. A card is a panel of one
        // thing: a board of cards is read row by row.
        struct Column {
            QRect place;
            std::vector<Group*> groups;
        };
        std::vector<Column> columns;
        auto overlap = [](const QRect& a, const QRect& b) {
            const int shared = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
            return shared * 2 > std::min(a.width(), b.width());
        };
        // Columns start from panels of several things; a single thing (a
        // heading, a number) joins the column it lies in or touches when it
        // is not much wider.
        for (bool several : {true, false}) {
            for (Group& g : groups) {
                if ((g.items.size() > 1) != several) continue;
                auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& c) {
                    const int gap = std::max(g.place.top() - c.place.bottom(),
                                             c.place.top() - g.place.bottom());
                    return c.groups.front()->items.size() > 1 && overlap(c.place, g.place) &&
                           (several || (g.place.width() * 2 <= c.place.width() * 3 &&
                                        gap <= g.place.height()));
                });
                if (column == columns.end()) {
                    columns.push_back({g.place, {&g}});
                } else {
                    column->place = column->place.united(g.place);
                    column->groups.push_back(&g);
                }
            }
        }
        std::vector<Column*> order;
        for (Column& c : columns)
            order.push_back(&c);
        sort_rows(order, [](const Column* c) { return c->place; });
        items.clear();
        for (Column* c : order) {
            std::stable_sort(
                c->groups.begin(), c->groups.end(),
                [](const Group* a, const Group* b) { return a->place.top() < b->place.top(); });
            for (Group* g : c->groups) {
                sort_rows(g->items, [](const QAccessibleInterface* i) { return i->rect(); });
                items.insert(items.end(), g->items.begin(), g->items.end());
            }
        }
    }

    int childCount() const override { return static_cast<int>(ordered().size()); }
    QAccessibleInterface* child(int index) const override {
        auto items = ordered();
        return index >= 0 && index < static_cast<int>(items.size())
                   ? items[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto items = ordered();
        auto found = std::find(items.begin(), items.end(), child);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* widget_child = QAccessibleWidget::childAt(x, y))
            return widget_child;
        for (Control* c : painted()) {
            QAccessibleInterface* iface = interface_for(*c);
            if (iface->rect().contains(x, y)) return iface;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!canvas()->detached()) {
            const Control* focus = canvas()->form().focused();
            if (focus &&
                (focus->kind() == ControlKind::label || focus->kind() == ControlKind::image))
                return interface_for(*focus);
        }
        return QAccessibleWidget::focusChild();
    }

  private:
    mutable std::map<std::pair<std::string, int>, QAccessible::Id> ids_;
    mutable std::map<std::pair<std::string, int>, QAccessible::Id> chart_ids_;
    mutable std::map<std::tuple<std::string, int, std::size_t>, QAccessible::Id> clue_ids_;
    mutable QAccessible::Id status_id_ = 0;
};

QAccessibleInterface* canvas_factory(const QString&, QObject* object) {
    if (auto* canvas = qobject_cast<Canvas*>(object)) return new CanvasAccessible(canvas);
    if (auto* window = qobject_cast<FormWindow*>(object)) return new FrameAccessible(window);
    return nullptr;
}

} // namespace

void install_canvas_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(canvas_factory);
        return true;
    }();
    (void)installed;
}

void announcement_changed(Canvas& canvas, const QString& before) {
    // Announcements are rare: the status line is made whether or not a reader
    // listens, and the toolkit passes the notices on only when one does.
    auto* iface = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
    if (!iface) return;
    QAccessibleInterface* line = iface->status_line();
    // The old words go and the new ones come (text-changed), and the status
    // line's name changes with them (property-change:accessible-name).
    QAccessibleTextUpdateEvent text(line, 0, before, canvas.announcement());
    QAccessible::updateAccessibility(&text);
    QAccessibleEvent name(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

QAccessibleInterface* painted_accessible(Canvas& canvas, const Control& control) {
    auto* iface = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
    if (!iface || !read_control(control)) return nullptr;
    return iface->interface_for(control);
}

} // namespace cosmo
