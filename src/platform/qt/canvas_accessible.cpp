#include "platform/qt/canvas_accessible.h"

#include "platform/control_reading.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/qt_text.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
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

// One painted control, found again by name and index at every question, so
// that it never reads a control that is gone.
class PaintedControlAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PaintedControlAccessible(Canvas* canvas, std::string name, int index)
        : canvas_ {canvas}, name_ {std::move(name)}, index_ {index} {}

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
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const Control* c = control();
        if (!c || !canvas_) return {};
        QRect r = control_rect(*c);
        if (const Control* partner = c->focus_partner(); partner && partner->visible())
            r = r.united(control_rect(*partner));
        r = canvas_->stage().to_view(r);
        return QRect(canvas_->mapToGlobal(r.topLeft()), r.size());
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
    QPointer<Canvas> canvas_;
    std::string name_;
    int index_;
};

// The canvas: its real widgets first, then its painted controls in reading order.
class CanvasAccessible : public QAccessibleWidget {
  public:
    explicit CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}
    ~CanvasAccessible() override {
        for (const auto& [key, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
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

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(painted().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        auto controls = painted();
        const auto at = static_cast<std::size_t>(index - widgets);
        return at < controls.size() ? interface_for(*controls[at]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        int index = QAccessibleWidget::indexOfChild(child);
        if (index >= 0) return index;
        auto controls = painted();
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (interface_for(*controls[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return -1;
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
};

QAccessibleInterface* canvas_factory(const QString&, QObject* object) {
    if (auto* canvas = qobject_cast<Canvas*>(object)) return new CanvasAccessible(canvas);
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

QAccessibleInterface* painted_accessible(Canvas& canvas, const Control& control) {
    auto* iface = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
    if (!iface || !read_control(control)) return nullptr;
    return iface->interface_for(control);
}

} // namespace cosmo
