#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "store/alert_entry.h"

namespace chimora {

class alert_list;

constexpr int alert_capacity = 101;

// What the user is told when the table refuses an alert.
inline QString table_full_message() {
    return QCoreApplication::translate("chimora::alert_table", "No More Alerts Can Be Added! ! !");
}

// The pending alerts, in the order they entered the table. The four columns of one slot always
// move together, with the slot's repeat rule (kept in its own file, not in the alert file);
// slots at and past alert_count are dead. Names: docs/ARCHITECTURE.md, "Glossary".
class alert_table {
  public:
    // How replace_alert went.
    enum class edit_result {
        // In the alert's own slot, or where it moved to.
        replaced,
        // The repeating alert fired meanwhile: its series, at its next date, took the edit.
        series_updated,
        // The alert is no longer there (it fired, was deleted, or the file changed): the edit
        // was appended as a new alert.
        added,
        // As added, but the table is full: nothing changed.
        full,
    };

    std::array<QString, alert_capacity> alert_names;
    std::array<QString, alert_capacity> alert_dates;
    std::array<QString, alert_capacity> alert_times;
    std::array<QString, alert_capacity> alert_music;
    std::array<alert_repeat, alert_capacity> alert_repeats;
    qint16 alert_count = 0;

    bool is_full() const { return alert_count >= alert_capacity; }

    QString make_alert_line(int slot) const;
    // The four texts of a live slot.
    alert_record record(int slot) const {
        return {alert_names[slot], alert_dates[slot], alert_times[slot], alert_music[slot]};
    }
    alert_entry entry(int slot) const { return {record(slot), alert_repeats[slot]}; }
    // The first live slot holding `e`, -1 for none.
    int find(const alert_entry& e) const;
    // Refuses (returns false, changes nothing) when all slots are taken.
    bool append_alert(alert_list& list, const QString& name, const QString& date,
                      const QString& time, const QString& music, const alert_repeat& repeat = {});
    void remove_alert(int slot);
    void refill_alert_list(alert_list& list) const;
    // Removes the selected alert, or the first one when nothing is selected.
    void delete_selected_alert(alert_list& list);

    // Puts `with` in place of `was`, the alert an edit began from when it was in `slot`, and
    // refills the list; no `with` removes it. When `slot` no longer holds it, the first slot that
    // does is taken; another alert is never replaced. A repeating alert that has moved on is
    // found by its rule, name, time and music, and keeps its new date unless the edit changed
    // the date.
    edit_result replace_alert(alert_list& list, const alert_entry& was, int slot,
                              const alert_entry* with);

    // Loader's entry: fills the next slot, with no repeat rule, without touching the list.
    bool put_record(const QString& name, const QString& date, const QString& time,
                    const QString& music);
};

}  // namespace chimora
