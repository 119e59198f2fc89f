#include "schedule/alarm_scan.h"

#include "schedule/alarm_host.h"
#include "schedule/date_time_tests.h"
#include "schedule/repeat_rule.h"
#include "store/alert_list.h"
#include "store/alert_table.h"

namespace chimora {

namespace {
// How far ahead a coming alert's reminder is made ready: fonts and a player take a moment.
constexpr int reminder_lead_s = 2;
}  // namespace

alarm_scan::alarm_scan(alert_table& table, alert_list& list, const date_time_tests& tests,
                       alarm_host& host)
    : table_(table), list_(list), tests_(tests), host_(host) {}

void alarm_scan::tick() {
    if (table_.alert_count == 0) {
        return;
    }
    // One reading of the clock for the whole tick, so every alert is judged at the same moment.
    const QDateTime now = tests_.now();
    // The bound is re-read each time round: a fire removes a slot.
    for (int i = 0; i < table_.alert_count; ++i) {
        if (date_time_tests::is_due(table_.alert_dates[i], table_.alert_times[i], now)) {
            fire(i, now);
        }
    }
    // Only those still to come: one already due (a slot moved down) fires at the next tick.
    const QDateTime soon = now.addSecs(reminder_lead_s);
    for (int i = 0; i < table_.alert_count; ++i) {
        const QString& date = table_.alert_dates[i];
        const QString& time = table_.alert_times[i];
        if (date_time_tests::is_due(date, time, soon) &&
            !date_time_tests::is_due(date, time, now)) {
            host_.prepare_reminder(table_.alert_music[i]);
        }
    }
}

void alarm_scan::fire(int slot, const QDateTime& now) {
    host_.set_current_alert(table_.alert_names[slot], table_.alert_music[slot]);
    host_.set_current_due(table_.alert_dates[slot], table_.alert_times[slot]);
    host_.run_show_command();
    host_.show_reminder();
    host_.set_timer_enabled(false);
    list_.clear_lines();
    // Back at once, for the first occurrence after now: days missed fire once, not once each.
    const QString next =
        next_occurrence_date(table_.alert_repeats[slot], table_.alert_times[slot], now);
    if (next.isEmpty()) {
        table_.remove_alert(slot);
    } else {
        table_.alert_dates[slot] = next;
    }
    host_.table_changed();
    if (table_.alert_count == 0) {
        return;
    }
    table_.refill_alert_list(list_);
    host_.set_timer_enabled(true);
}

}  // namespace chimora
