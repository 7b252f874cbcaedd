#pragma once

#include "platform/qt/event_sink.h"

#include <unordered_map>

class QAction;
class QMenu;
class QMenuBar;

namespace cosmo {

class Form;
class MenuItem;

// The window's menu bar, built from its menu items: an item without a parent
// is a title on the bar, its children (in the order they were made) are its
// entries, and an entry with children opens a submenu.
class MenuBarView {
  public:
    MenuBarView(QMenuBar& bar, const ViewLink& link);
    void build(const Form& form);
    // Applies an item's caption, check mark, visibility and enabled state.
    void sync(const MenuItem& item);
    bool contains(const MenuItem& item) const { return entries_.count(&item) != 0; }
    QAction* action_of(const MenuItem& item) const;

  private:
    struct Entry {
        QAction* action = nullptr;
        QMenu* menu = nullptr;
    };
    void connect_entry(MenuItem& item, const Entry& entry);

    QMenuBar& bar_;
    ViewTicket link_;
    std::unordered_map<const MenuItem*, Entry> entries_;
};

} // namespace cosmo
