#pragma once

#include <QDateTime>
#include <QString>

#include "store/alert_entry.h"
#include "store/alert_table.h"

namespace chimora {

// What entering an alert needs of the main window: the add-alert dialog and the reminder's
// Snooze reach it through this alone.
class alert_entry_host {
  public:
    virtual ~alert_entry_host() = default;
    virtual QDateTime now() const = 0;
    // The dialog's due test: both the date and the test time (no marker) have passed.
    virtual bool has_passed(const QString& date, const QString& test_time) const = 0;
    // Appends to the table and the list, saves, and switches the timer on. False on a full
    // table.
    virtual bool add_alert(const QString& name, const QString& date, const QString& time,
                           const QString& music, const alert_repeat& repeat = {}) = 0;
    // Shows an alert at once, without storing it; due is its moment, invalid for none.
    virtual void show_now(const QString& name, const QString& music, const QDateTime& due) = 0;
    // alert_table::replace_alert on the table, then saves.
    virtual alert_table::edit_result save_edit(const alert_entry& was, int slot,
                                               const alert_entry* with) = 0;
};

}  // namespace chimora
