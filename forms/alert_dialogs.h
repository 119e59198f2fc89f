#pragma once

#include <QPointer>

#include "forms/window_slot.h"
#include "store/alert_entry.h"

class QWidget;

namespace chimora {

class add_alert_frm;
class alert_entry_host;

// The add-alert dialog, one at a time, for a new alert or to edit one: asked for while it is
// open, adding or editing, it comes back as it is. When it closes, the keyboard goes back to the
// window it was opened from if that is on screen, for keyboard-only use.
class alert_dialogs {
  public:
    alert_dialogs(alert_entry_host& host, QWidget& window);

    void show_add();
    void show_edit(int slot, const alert_entry& entry);
    // The alert the open dialog edits; null when none is open or it adds a new one.
    const alert_entry* edited() const;
    void close();
    QWidget* get() const;

  private:
    add_alert_frm* show();

    alert_entry_host& host_;
    QWidget& window_;
    window_slot<add_alert_frm> slot_;
};

}  // namespace chimora
