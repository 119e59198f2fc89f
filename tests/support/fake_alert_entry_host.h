#pragma once

#include <QList>

#include "forms/alert_entry_host.h"
#include "schedule/date_time_tests.h"
#include "store/alert_table.h"
#include "support/fake_alert_list.h"

namespace chimora::testing {

// The main window as the add-alert dialog and the reminder see it: a real table behind a list,
// the clock set by the test, and the reminders asked for written down.
class fake_alert_entry_host : public alert_entry_host {
  public:
    struct shown_alert {
        QString name;
        QString music;
        QDateTime due;
    };

    QDateTime at = QDateTime(QDate(2026, 12, 20), QTime(10, 0, 0));
    alert_table table;
    fake_alert_list list;
    QList<shown_alert> shown;

    QDateTime now() const override { return at; }
    bool has_passed(const QString& date, const QString& test_time) const override {
        return date_time_tests::has_passed(date, test_time, at);
    }
    bool add_alert(const QString& name, const QString& date, const QString& time,
                   const QString& music, const alert_repeat& repeat = {}) override {
        return table.append_alert(list, name, date, time, music, repeat);
    }
    alert_table::edit_result save_edit(const alert_entry& was, int slot,
                                       const alert_entry* with) override {
        return table.replace_alert(list, was, slot, with);
    }
    void show_now(const QString& name, const QString& music, const QDateTime& due) override {
        shown.append({name, music, due});
    }
};

}  // namespace chimora::testing
