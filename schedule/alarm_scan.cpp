#include "schedule/alarm_scan.h"

#include "schedule/alarm_host.h"
#include "schedule/clock_reading.h"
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
    const clock_reading now_reads = clock_reading::of(now);
    // The bound is re-read each time round: a fire removes a slot.
    for (int i = 0; i < table_.alert_count; ++i) {
        const auto due = clock_reading::read(table_.alert_dates[i], table_.alert_times[i]);
        if (!due || *due <= now_reads) {
            fire(i, now);
        }
    }
    // Only those still to come: one already due (a slot moved down) fires at the next tick.
    const clock_reading soon_reads = clock_reading::of(now.addSecs(reminder_lead_s));
    for (int i = 0; i < table_.alert_count; ++i) {
        const auto due = clock_reading::read(table_.alert_dates[i], table_.alert_times[i]);
        if (due && now_reads < *due && *due <= soon_reads) {
            host_.prepare_reminder(table_.alert_music[i]);
        }
    }
}

QDateTime alarm_scan::next_moment(const QDateTime& now) const {
    // The earliest reading is the earliest moment: the clock reaches readings in their order.
    std::optional<clock_reading> earliest;
    for (int i = 0; i < table_.alert_count; ++i) {
        const auto due = clock_reading::read(table_.alert_dates[i], table_.alert_times[i]);
        if (!due) {
            return now;
        }
        if (!earliest || *due < *earliest) {
            earliest = due;
        }
    }
    if (!earliest) {
        return {};
    }
    const QDateTime due =
        date_time_tests::first_reading(earliest->date(), earliest->time_of(), now);
    const QDateTime ready = due.addSecs(-reminder_lead_s);
    return ready > now ? ready : due;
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
