#include "platform/qt/form_window.h"

#include "platform/focus.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/canvas_accessible.h"
#include "platform/qt/control_painter.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/menu_bar_view.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/rich_text_view.h"
#include "platform/qt/scaled_style.h"
#include "platform/qt/windowed_views.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace cosmo {

FormWindow::FormWindow(Form& form, PictureCache& pictures, EventSink* sink)
    : QWidget(nullptr), form_ {form}, pictures_ {pictures} {
    link_.sink = sink;
    setFocusPolicy(Qt::StrongFocus);
    canvas_ = new Canvas(form, pictures, this);
    canvas_->on_click = [this](Control& c) { link_.dispatch([&c] { c.click(); }); };
    canvas_->on_dblclick = [this](Control& c) { link_.dispatch([&c] { c.dblclick(); }); };
    canvas_->on_painted = [this] {
        if (link_.live()) link_.sink->window_painted();
    };
    build_menu_bar();
}

FormWindow::~FormWindow() {
    link_.detached = true;
    // The views go first, while the link they hold (and the scroll bars'
    // styles) are still there.
    delete canvas_;
    delete menu_bar_;
}

void FormWindow::build_menu_bar() {
    bool any = std::any_of(form_.controls().begin(), form_.controls().end(),
                           [](const auto& c) { return c->kind() == ControlKind::menu_item; });
    if (!any) return;
    if (!menu_bar_) {
        menu_bar_ = new QMenuBar(this);
        // A bar made for a reloaded form joins a window already on screen.
        menu_bar_->show();
        menus_ = std::make_unique<MenuBarView>(*menu_bar_, link_);
    }
    menus_->build(form_);
    scale_menu_font();
}

void FormWindow::scale_menu_font() {
    if (!menu_bar_) return;
    // The bar and its menus take the system's menu font at the stage's scale.
    QFont font = stage_.to_view(QApplication::font(menu_bar_));
    menu_bar_->setFont(font);
    for (QMenu* menu : menu_bar_->findChildren<QMenu*>())
        menu->setFont(stage_.to_view(QApplication::font(menu)));
}

void FormWindow::set_stage(const Stage& stage) {
    if (stage == stage_) return;
    stage_ = stage;
    canvas_->set_stage(stage);
    scale_menu_font();
    // Every view takes its scaled geometry and fonts at the next sync.
    for (auto& [control, view] : views_)
        view.revision = 0;
    shown_revision_ = 0;
    shown_frame_ = QRect();
}

void FormWindow::set_surface(QWidget* surface) {
    if (parentWidget() == surface) return;
    const bool shown = isVisible();
    const bool had_focus = isActiveWindow();
    if (surface)
        setParent(surface, Qt::Widget);
    else
        setParent(nullptr, Qt::Window);
    shown_frame_ = QRect();
    shown_revision_ = 0;
    shown_caption_.clear();
    if (!shown) return;
    place();
    show();
    raise();
    if (had_focus || surface) activateWindow();
    shown_focus_ = nullptr;
    sync_focus();
}

QWidget* FormWindow::view_of(const Control& control) const {
    auto found = views_.find(&control);
    return found == views_.end() ? nullptr : found->second.widget;
}

void FormWindow::park() {
    if (link_.detached) return;
    link_.detached = true;
    for (auto& [control, view] : views_)
        if (view.timer) view.timer->stop();
    canvas_->detach();
}

void FormWindow::detach() {
    park();
    hide();
}

void FormWindow::resume() {
    // The old views may be handling the very event that reloaded the form
    // (the button that starts the next round), so they go later.
    for (auto& [control, view] : views_) {
        if (view.widget) {
            view.widget->hide();
            view.widget->deleteLater();
        }
        if (view.timer) view.timer->deleteLater();
    }
    views_.clear();
    ++link_.generation;
    shown_focus_ = nullptr;
    if (menu_bar_) {
        menus_.reset();
        menu_bar_->hide();
        menu_bar_->deleteLater();
        menu_bar_ = nullptr;
    }
    link_.detached = false;
    canvas_->attach();
    build_menu_bar();
    shown_revision_ = 0;
    shown_frame_ = QRect();
}

void FormWindow::sync() {
    if (link_.detached || form_.revision() == shown_revision_) return;
    shown_revision_ = form_.revision();
    if (views_.size() != form_.controls().size()) build_menu_bar();
    bool restack = false;
    bool raise = false;
    for (const auto& c : form_.controls()) {
        auto [it, inserted] = views_.try_emplace(c.get());
        View& view = it->second;
        if (!inserted && view.revision == c->revision()) continue;
        if (inserted) {
            restack = restack || is_graphical(*c);
            view.z = c->z();
        }
        sync_control(*c, view, restack, raise);
        view.revision = c->revision();
    }
    if (restack) canvas_->restack();
    if (raise) raise_windowed();
    sync_form();
    canvas_->refresh_pointer();
    canvas_->sync_focus_ring();
    sync_focus();
}

void FormWindow::sync_focus() {
    const Control* focus = form_.focused();
    if (!link_.sink || !isVisible()) return;
    QWidget* view = focus ? view_of(*focus) : nullptr;
    // Only the window in front holds the keyboard; the others catch up when
    // they are activated.
    if (in_front()) {
        QWidget* wanted = view && view->isVisible() ? view : this;
        if (!wanted->hasFocus()) wanted->setFocus(Qt::TabFocusReason);
    }
    if (focus == shown_focus_) return;
    shown_focus_ = focus;
    if (focus && !view && QAccessible::isActive()) {
        // A painted card has no widget to take the focus: tell screen readers.
        if (QAccessibleInterface* iface = painted_accessible(*canvas_, *focus)) {
            QAccessibleEvent notice(iface, QAccessible::Focus);
            QAccessible::updateAccessibility(&notice);
        }
    }
}

bool FormWindow::in_front() const {
    if (!isActiveWindow()) return false;
    if (isWindow()) return true;
    // Inside the full-screen backdrop every window shares the backdrop's
    // activation: the one raised last, which is drawn on top, is in front.
    const QObjectList& siblings = parentWidget()->children();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
        if (auto* window = qobject_cast<const FormWindow*>(*it); window && window->isVisible())
            return window == this;
    return false;
}

const Control* FormWindow::control_of(const QObject* view) const {
    for (const auto& [control, shown] : views_)
        if (shown.widget == view) return control;
    return nullptr;
}

bool FormWindow::take_nav_key(QKeyEvent* event, const Control* focused_view) {
    auto key = nav_key_of(*event);
    // F11 belongs to the window itself (full screen), not to the game.
    if (!key || *key == NavKey::f11 || !link_.live()) return false;
    if (focused_view && takes_key_itself(*focused_view, *key)) return false;
    event->accept();
    const NavKey pressed = *key;
    // A key typed in a windowed control starts from that control.
    Control* from = const_cast<Control*>(focused_view);
    link_.dispatch([this, pressed, from] {
        if (from && form_.focused() != from) form_.set_focus(from);
        form_.key_down(pressed);
    });
    return true;
}

bool FormWindow::menu_bar_key(const QKeyEvent& event) {
    if (!menu_bar_ || QApplication::activePopupWidget()) return false;
    QAction* active = menu_bar_->activeAction();
    if (!active || active->menu()) return false;
    QList<QAction*> titles = menu_bar_->actions();
    titles.removeIf([](QAction* a) { return !a->isVisible() || !a->isEnabled(); });
    const qsizetype at = titles.indexOf(active);
    const qsizetype n = titles.size();
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (n > 0 && at >= 0)
            menu_bar_->setActiveAction(
                titles[(at + (event.key() == Qt::Key_Right ? 1 : n - 1)) % n]);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        menu_bar_->setActiveAction(nullptr);
        // The entry may unload this window: nothing here is used after it.
        active->trigger();
        return true;
    case Qt::Key_Escape:
        menu_bar_->setActiveAction(nullptr);
        return true;
    default:
        return true;
    }
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && menu_bar_key(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && open_menu_bar(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && take_nav_key(static_cast<QKeyEvent*>(event), nullptr))
        return true;
    if (event->type() == QEvent::WindowActivate) {
        if (isWindow()) raised_at_ = std::chrono::steady_clock::now();
        const bool handled = QWidget::event(event);
        sync_focus();
        return handled;
    }
    return QWidget::event(event);
}

bool FormWindow::open_menu_bar(const QKeyEvent& event) {
    // F10 opens the first menu, as on the desktops: the arrows and Enter go on from there.
    if (event.key() != Qt::Key_F10 || event.modifiers() != Qt::NoModifier || !menu_bar_)
        return false;
    const QList<QAction*> titles = menu_bar_->actions();
    auto first = std::find_if(titles.begin(), titles.end(),
                              [](QAction* a) { return a->isVisible() && a->isEnabled(); });
    if (first == titles.end()) return false;
    menu_bar_->setActiveAction(*first);
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const Control* control = control_of(watched);
    if (control && event->type() == QEvent::KeyPress &&
        menu_bar_key(*static_cast<QKeyEvent*>(event)))
        return true;
    if (control && link_.live() && event->type() == QEvent::KeyPress &&
        open_menu_bar(*static_cast<QKeyEvent*>(event)))
        return true;
    if (control && link_.live()) {
        if (event->type() == QEvent::KeyPress &&
            take_nav_key(static_cast<QKeyEvent*>(event), control))
            return true;
        if (event->type() == QEvent::FocusIn && form_.focused() != control) {
            // The player clicked into a text box or list: the focus is there now.
            Control* target = const_cast<Control*>(control);
            link_.dispatch([this, target] { form_.set_focus(target); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::sync_control(Control& control, View& view, bool& restack, bool& raise) {
    if (view.z != control.z()) {
        view.z = control.z();
        (is_graphical(control) ? restack : raise) = true;
    }
    if (is_graphical(control)) {
        // Only the rectangles the control covered and covers now are repainted.
        QRect bounds = control.visible() ? paint_bounds(control) : QRect();
        if (!view.bounds.isEmpty()) canvas_->update_design(view.bounds);
        if (!bounds.isEmpty()) canvas_->update_design(bounds);
        view.bounds = bounds;
        return;
    }
    switch (control.kind()) {
    case ControlKind::timer:
        sync_timer(static_cast<Timer&>(control), view);
        break;
    case ControlKind::menu_item:
        if (menus_) menus_->sync(static_cast<const MenuItem&>(control));
        break;
    default:
        if (!view.widget) {
            create_widget(control, view);
            raise = true;
        }
        sync_widget(control, view);
        break;
    }
}

void FormWindow::create_widget(Control& control, View& view) {
    switch (control.kind()) {
    case ControlKind::command_button:
        view.widget =
            new ButtonView(static_cast<CommandButton&>(control), link_, pictures_, canvas_);
        break;
    case ControlKind::text_box:
        view.widget = new TextBoxView(static_cast<TextBox&>(control), link_, canvas_);
        break;
    case ControlKind::list_box:
        view.widget = new ListBoxView(static_cast<ListBox&>(control), link_, canvas_);
        break;
    case ControlKind::rich_text_box:
        view.widget = new RichTextView(static_cast<RichTextBox&>(control), canvas_);
        break;
    default:
        break;
    }
    if (!view.widget) return;
    view.widget->installEventFilter(this);
    // A box without a caption of its own gets the name the game gives it.
    if (!control.accessible_name().empty())
        view.widget->setAccessibleName(to_qstring(control.accessible_name()));
}

void FormWindow::scale_scroll_bars(QWidget& widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    if (!area) return;
    QStyle* style = QApplication::style();
    if (stage_.scale > 1.0) {
        std::unique_ptr<QStyle>& scaled = scroll_styles_[stage_.scale];
        if (!scaled) scaled = std::make_unique<ScaledStyle>(stage_.scale);
        style = scaled.get();
    }
    for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
        if (bar->style() != style) bar->setStyle(style);
}

void FormWindow::sync_widget(Control& control, View& view) {
    scale_scroll_bars(*view.widget);
    switch (control.kind()) {
    case ControlKind::command_button:
        static_cast<ButtonView*>(view.widget)->sync();
        break;
    case ControlKind::text_box:
        static_cast<TextBoxView*>(view.widget)->sync();
        break;
    case ControlKind::list_box:
        static_cast<ListBoxView*>(view.widget)->sync();
        break;
    case ControlKind::rich_text_box:
        static_cast<RichTextView*>(view.widget)->sync();
        break;
    default:
        break;
    }
}

void FormWindow::sync_timer(Timer& timer, View& view) {
    if (!link_.sink) return; // a window that only shows its form runs no timers
    if (!timer.running()) {
        if (view.timer) view.timer->stop();
        return;
    }
    if (!view.timer) {
        view.timer = new QTimer(this);
        View* v = &view;
        connect(view.timer, &QTimer::timeout, this, [this, &timer, v, ticket = ViewTicket(link_)] {
            // A tick never interrupts the same timer's tick, and timers hold
            // still while a message box waits. A tick that reloads the
            // window takes this view with it: it is not touched after that.
            if (!ticket.live() || v->ticking || !link_.sink->accepts_ticks()) return;
            v->ticking = true;
            ticket.dispatch([&timer] { timer.tick(); });
            if (ticket.live()) v->ticking = false;
        });
    }
    if (view.arm_serial != timer.arm_serial() || !view.timer->isActive() ||
        view.timer->interval() != timer.interval()) {
        view.arm_serial = timer.arm_serial();
        view.timer->start(timer.interval());
    }
}

void FormWindow::raise_windowed() {
    std::vector<std::pair<int, QWidget*>> order;
    for (const auto& c : form_.controls()) {
        auto found = views_.find(c.get());
        if (found != views_.end() && found->second.widget)
            order.emplace_back(c->z(), found->second.widget);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [z, widget] : order)
        widget->raise();
}

void FormWindow::sync_form() {
    if (form_.caption() != shown_caption_ || windowTitle().isEmpty()) {
        shown_caption_ = form_.caption();
        // An empty title would show the program's name instead.
        setWindowTitle(form_.caption().empty() ? QStringLiteral(" ") : to_qstring(form_.caption()));
    }
    if (form_.picture() != shown_picture_ || form_.back_color() != shown_back_color_) {
        shown_picture_ = form_.picture();
        shown_back_color_ = form_.back_color();
        canvas_->update();
    }
    place();
    if (link_.sink) {
        bool show = form_.visible();
        if (show && !isVisible()) {
            setVisible(true);
            raise();
            raised_at_ = std::chrono::steady_clock::now();
            activateWindow();
        } else if (!show && isVisible()) {
            setVisible(false);
        }
    }
}

void FormWindow::place() {
    QSize client = stage_.to_view(client_size(form_, menu_bar_ != nullptr));
    int menu_height = menu_bar_ ? menu_bar_->sizeHint().height() : 0;
    const QSize size(client.width(), client.height() + menu_height);
    QRect frame(stage_.place(size, frame_position(form_)), size);
    if (frame == shown_frame_) return;
    shown_frame_ = frame;
    if (menu_bar_) menu_bar_->setGeometry(0, 0, client.width(), menu_height);
    canvas_->setGeometry(0, menu_height, client.width(), client.height());
    setFixedSize(frame.size());
    move(frame.topLeft());
}

QImage FormWindow::snapshot() {
    sync();
    return grab().toImage();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!link_.live()) {
        event->accept();
        return;
    }
    // The game decides: the window goes when its form unloads.
    event->ignore();
    link_.dispatch([this] { form_.close_by_user(); });
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (watching_screen_ || !windowHandle()) return;
    watching_screen_ = true;
    // The host picks the scale for the screen the game is on.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        if (link_.live()) link_.sink->screen_changed();
    });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = focusWidget();
    int code = key_code(*event);
    // Keys typed into a windowed control belong to that control.
    if ((focus && focus != this && focus != canvas_) || code < 0 || !link_.live()) {
        QWidget::keyPressEvent(event);
        return;
    }
    link_.dispatch([this, code] { form_.key_press(code); });
}

} // namespace cosmo
