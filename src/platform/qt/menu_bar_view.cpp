#include "platform/qt/menu_bar_view.h"

#include "platform/form.h"
#include "platform/qt/event_sink.h"
#include "platform/qt/qt_text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <unordered_set>

namespace cosmo {

MenuBarView::MenuBarView(QMenuBar& bar, const ViewLink& link) : bar_ {bar}, link_ {link} {}

QAction* MenuBarView::action_of(const MenuItem& item) const {
    auto found = entries_.find(&item);
    return found == entries_.end() ? nullptr : found->second.action;
}

void MenuBarView::build(const Form& form) {
    std::unordered_set<const MenuItem*> parents;
    for (const auto& c : form.controls())
        if (c->kind() == ControlKind::menu_item)
            if (auto* parent = static_cast<const MenuItem&>(*c).parent()) parents.insert(parent);

    for (const auto& c : form.controls()) {
        if (c->kind() != ControlKind::menu_item) continue;
        auto& item = static_cast<MenuItem&>(*c);
        if (entries_.count(&item)) continue;
        Entry entry;
        QString caption = to_qstring(item.caption());
        QMenu* parent_menu = nullptr;
        if (item.parent()) {
            auto found = entries_.find(item.parent());
            if (found == entries_.end() || !found->second.menu) continue; // made before its parent
            parent_menu = found->second.menu;
        }
        if (parents.count(&item)) {
            entry.menu = parent_menu ? parent_menu->addMenu(caption) : bar_.addMenu(caption);
            entry.action = entry.menu->menuAction();
        } else {
            entry.action = parent_menu ? parent_menu->addAction(caption) : bar_.addAction(caption);
        }
        entries_[&item] = entry;
        connect_entry(item, entry);
        sync(item);
    }
}

void MenuBarView::connect_entry(MenuItem& item, const Entry& entry) {
    if (entry.menu) {
        // Opening a menu clicks its title, as the classic toolkits do.
        QObject::connect(entry.menu, &QMenu::aboutToShow, entry.menu,
                         [this, &item] { link_.dispatch([&item] { item.click(); }); });
        return;
    }
    QObject::connect(entry.action, &QAction::triggered, entry.action, [this, &item] {
        if (!link_.live()) return;
        // The check mark is the game's to set: undo the toolkit's own toggle
        // first, for the click may unload or reload this window, and this
        // view and the item go with it. Nothing here is used after the click.
        sync(item);
        const ViewTicket ticket = link_;
        ticket.dispatch([&item] { item.click(); });
    });
}

void MenuBarView::sync(const MenuItem& item) {
    auto found = entries_.find(&item);
    if (found == entries_.end()) return;
    QAction* action = found->second.action;
    bool separator = item.caption() == "-";
    action->setSeparator(separator);
    if (!separator) action->setText(to_qstring(item.caption()));
    action->setVisible(item.visible());
    action->setEnabled(item.enabled());
    if (!found->second.menu) {
        action->setCheckable(item.checked());
        action->setChecked(item.checked());
    }
}

} // namespace cosmo
