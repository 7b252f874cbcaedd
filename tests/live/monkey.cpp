/*
 * Plays the real program with random input drawn from a seeded generator. run builds a LiveGame,
 * starts it and enters the event loop; each step runs from a single-shot timer that schedules the
 * next step before it acts, so play goes on even inside a modal box's own loop. An open popup menu
 * or modal box takes the step first; otherwise a draw picks a menu pick, click, key, typed text,
 * screen reader action or wait. When the event loop returns, run starts a new game until every
 * step is spent, and a chain counter stops timers left from the ended game.
 */
#include "monkey.h"

#include "live_game.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/form_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <vector>

namespace cosmo::live {

namespace {

// The keys a child presses, with how they are named in the log.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
// Drawn uniformly by press_key; Shift+Tab is sent as Backtab with Shift held, as a keyboard sends
// it.
constexpr std::array<Key, 19> keys {{
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},         {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},  {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"}, {Qt::Key_F10, Qt::NoModifier, "F10"},
    {Qt::Key_F11, Qt::NoModifier, "F11"},       {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_A, Qt::NoModifier, "a"},           {Qt::Key_M, Qt::ShiftModifier, "M"},
    {Qt::Key_Z, Qt::NoModifier, "z"},           {Qt::Key_QuoteDbl, Qt::ShiftModifier, "\""},
    {Qt::Key_Comma, Qt::NoModifier, ","},       {Qt::Key_1, Qt::NoModifier, "1"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
}};

// The keys that move through an open menu.
constexpr std::array<Key, 6> menu_keys {{
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
}};

// Gathers, depth first, every node up to depth 6 that offers at least one action and is neither
// invisible nor disabled; children are still visited when their parent is skipped.
void collect_actions(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found,
                     int depth) {
    if (!node || depth > 6) return;
    if (QAccessibleActionInterface* actions = node->actionInterface())
        if (!actions->actionNames().isEmpty() && !node->state().invisible &&
            !node->state().disabled)
            found.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        collect_actions(node->child(i), found, depth + 1);
}

} // namespace

Monkey::Monkey(std::uint64_t seed, int steps, std::function<void(const QString&)> log)
    : random_ {seed}, steps_ {steps}, log_ {std::move(log)} {}

int Monkey::run(const std::string& player_file) {
    int starts = 0;
    // Each pass builds a new game on the stack; game_ points at it only for that pass.
    while (done_ < steps_) {
        LiveGame game(player_file);
        game_ = &game;
        log_(QStringLiteral("start %1 of the program").arg(++starts));
        game.start();
        // If the program already ended during start, no event loop is entered and the next pass
        // starts another game.
        if (!game.host.ended()) {
            schedule(100);
            QApplication::exec();
        }
        // Steps still waiting belong to the program that ended.
        ++chain_;
        game_ = nullptr;
    }
    return starts;
}

// The timer remembers the chain number current when it was set; once run has moved chain_ on, it
// fires without acting, so a step meant for an ended program never reaches the next one.
void Monkey::schedule(int delay_ms) {
    const std::uint64_t chain = chain_;
    QTimer::singleShot(delay_ms, this, [this, chain] {
        if (chain == chain_) step();
    });
}

void Monkey::step() {
    // Returning without scheduling ends the chain for this program.
    if (!game_ || game_->host.ended()) return;
    // With every step spent, the program is ended through the host; done_ now equals steps_, so
    // run's loop stops once the event loop returns.
    if (done_ >= steps_) {
        log_(QStringLiteral("all steps taken: the program ends"));
        LiveGame* game = game_;
        game->host.dispatch([game] { game->desktop.end_program(); });
        return;
    }
    ++done_;
    // choice is 0..19: 19 is a long pause of 200 to 1699 ms before the next step, any other a gap
    // of 5 to 34 ms.
    const int choice = draw(20);
    // The next step is due before this one acts: a step that opens a message
    // box or starts a pause waits inside it, and the player goes on there.
    schedule(choice == 19 ? 200 + draw(1500) : 5 + draw(30));

    // An open menu takes the step whatever choice was drawn; Down appears twice in menu_keys, so
    // it is drawn one time in three.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const Key& key = menu_keys[static_cast<std::size_t>(draw(menu_keys.size()))];
        log_(QStringLiteral("step %1: key %2 in the open menu").arg(done_).arg(key.name));
        QTest::keyClick(popup, key.key, key.modifiers);
        return;
    }
    // A modal box comes next, so the windows behind it get no input while it shows.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        act_on_box(*modal);
        return;
    }
    // Out of 20: 0-4 menu (a quarter), 5-10 click, 11-14 key, 15 typing, 16-17 screen reader,
    // 18-19 wait.
    if (choice < 5)
        pick_menu();
    else if (choice < 11)
        click_control();
    else if (choice < 15)
        press_key(nullptr);
    else if (choice < 16)
        type_text();
    else if (choice < 18)
        screen_reader_action();
    else
        log_(QStringLiteral("step %1: waits").arg(done_));
}

// A QMessageBox gives its own button list; any other modal widget gives every button below it.
void Monkey::act_on_box(QWidget& box) {
    auto* message = qobject_cast<QMessageBox*>(&box);
    const QList<QAbstractButton*> buttons =
        message ? message->buttons() : box.findChildren<QAbstractButton*>();
    // One time in five, or always when there are no buttons, a key is pressed on the box instead.
    if (buttons.isEmpty() || draw(5) == 0) {
        press_key(&box);
        return;
    }
    // A child mostly takes the button the box offers, so that play goes on.
    QAbstractButton* button = buttons[draw(static_cast<int>(buttons.size()))];
    // With a default button it is taken three times in four regardless of the draw; with two
    // buttons that makes it 3/4 + 1/4 × 1/2 = 7/8.
    if (message && message->defaultButton() && draw(4) != 0) button = message->defaultButton();
    log_(QStringLiteral("step %1: answers \"%2\" to the box \"%3\"")
             .arg(done_)
             .arg(button->text(), box.windowTitle()));
    QTest::mouseClick(button, Qt::LeftButton);
}

void Monkey::pick_menu() {
    FormWindow* window = shown_window();
    if (!window) return;
    // One time in three the bar is opened by F10, on the focus widget if it belongs to this
    // window, else on the window.
    if (draw(3) == 0) {
        // By keyboard: F10 opens the bar; the next steps move through it.
        log_(QStringLiteral("step %1: key F10 on %2").arg(done_).arg(window->windowTitle()));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F10);
        return;
    }
    std::vector<MenuEntry> entries = menu_entries(*window);
    // Disabled entries are dropped, so each trigger is one a player could make; with none left the
    // step does nothing but still counts.
    std::erase_if(entries, [](const MenuEntry& e) { return !e.action->isEnabled(); });
    if (entries.empty()) return;
    const MenuEntry& entry =
        entries[static_cast<std::size_t>(draw(static_cast<int>(entries.size())))];
    log_(QStringLiteral("step %1: menu %2").arg(done_).arg(entry.path));
    entry.action->trigger();
}

void Monkey::click_control() {
    FormWindow* window = shown_window();
    if (!window) return;
    // Menu items and timers are left out, since neither is clicked on the stage.
    std::vector<Control*> shown;
    for (const auto& c : window->form().controls())
        if (c->visible() && c->kind() != ControlKind::menu_item && c->kind() != ControlKind::timer)
            shown.push_back(c.get());
    Canvas& canvas = window->canvas();
    QWidget* target = &canvas;
    // draw(n) needs n of at least 1, hence the max for a canvas of zero size.
    QPoint point(draw(std::max(1, canvas.width())), draw(std::max(1, canvas.height())));
    QString what = QStringLiteral("a point of the window");
    // When visible controls exist, four times in five one is aimed at rather than a random point.
    if (!shown.empty() && draw(5) != 0) {
        Control* control = shown[static_cast<std::size_t>(draw(static_cast<int>(shown.size())))];
        what = QString::fromStdString(control->name());
        if (control->index() >= 0) what += QStringLiteral("(%1)").arg(control->index());
        // A control with a widget of its own is clicked at that widget's centre, a list at its
        // viewport where clicks land; a control drawn on the canvas is clicked at its stage
        // rectangle mapped into view coordinates.
        if (QWidget* view = window->view_of(*control)) {
            target = view;
            if (auto* list = qobject_cast<QListWidget*>(view)) target = list->viewport();
            point = target->rect().center();
        } else {
            point = window->stage().to_view(control_rect(*control)).center();
        }
    }
    // One click in eight is a double click.
    const bool twice = draw(8) == 0;
    log_(QStringLiteral("step %1: %2 %3 at %4,%5 on %6")
             .arg(done_)
             .arg(twice ? QStringLiteral("double-clicks") : QStringLiteral("clicks"), what)
             .arg(point.x())
             .arg(point.y())
             .arg(window->windowTitle()));
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

void Monkey::press_key(QWidget* target) {
    // With no target given, the key goes to the focus widget if it lies in the shown window, else
    // to the window; with no window the step does nothing.
    if (!target) {
        FormWindow* window = shown_window();
        if (!window) return;
        QWidget* focus = QApplication::focusWidget();
        target = focus && focus->window() == window ? focus : window;
    }
    const Key& key = keys[static_cast<std::size_t>(draw(keys.size()))];
    log_(QStringLiteral("step %1: key %2 on %3")
             .arg(done_)
             .arg(key.name, target->window()->windowTitle()));
    QTest::keyClick(target, key.key, key.modifiers);
}

void Monkey::type_text() {
    // Names as children type them, and a few that the game must refuse.
    static const std::array<const char*, 7> texts {
        {"Ann", "Bo Li", "Zo\u00eb", "MAX", "a\"b", "  ", "Ann, Lee"}};
    // Without a focused line edit, the last visible and enabled one in the window is used; with
    // none at all a key is pressed instead.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    FormWindow* window = shown_window();
    if (!box && window)
        for (QLineEdit* line : window->findChildren<QLineEdit*>())
            if (line->isVisible() && line->isEnabled()) box = line;
    if (!box) {
        press_key(nullptr);
        return;
    }
    const QString text =
        QString::fromUtf8(texts[static_cast<std::size_t>(draw(static_cast<int>(texts.size())))]);
    log_(QStringLiteral("step %1: types \"%2\"").arg(done_).arg(text));
    // Typed as a keyboard with that layout gives it: each character's text,
    // whether or not it has a key of its own.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

void Monkey::screen_reader_action() {
    FormWindow* window = shown_window();
    if (!window) return;
    std::vector<QAccessibleInterface*> found;
    collect_actions(QAccessible::queryAccessibleInterface(window), found, 0);
    if (found.empty()) return;
    QAccessibleInterface* node =
        found[static_cast<std::size_t>(draw(static_cast<int>(found.size())))];
    // A screen reader's user activates controls far more often than moving focus.
    const QStringList names = node->actionInterface()->actionNames();
    const QString press = QAccessibleActionInterface::pressAction();
    // When press is offered it is taken three times in four; otherwise the first action name is
    // used, which may be press as well.
    const QString action = names.contains(press) && draw(4) != 0 ? press : names.front();
    log_(QStringLiteral("step %1: screen reader does \"%2\" on \"%3\"")
             .arg(done_)
             .arg(action, node->text(QAccessible::Name)));
    node->actionInterface()->doAction(action);
}

} // namespace cosmo::live
