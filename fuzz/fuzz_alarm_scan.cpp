// A table of alerts around a moment, then the clock jumps by any amount, forward or back: the
// scan fires exactly the alerts that are due, each once and each shown with its own text and
// music, keeps the others in their order with List1 in step, and stops the timer only with
// the table empty.
// Input: 8 bytes for the moment, 4 for the jump, then 4 bytes per alert.
#include <QDateTime>
#include <QSet>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/check.h"
#include "fuzz/recording_host.h"
#include "schedule/alarm_scan.h"
#include "schedule/date_time_tests.h"
#include "store/alert_table.h"
#include "support/fake_alert_list.h"
#include "support/fake_clock.h"

using chimora::alarm_scan;
using chimora::alert_capacity;
using chimora::alert_table;
using chimora::date_time_tests;
using chimora::fuzzing::check;
using chimora::fuzzing::recording_host;
using chimora::testing::fake_alert_list;
using chimora::testing::fake_clock;

namespace {

// An alert near `at`: a day up to two away and a time up to a minute away, written as the
// dialog writes it (12-hour with a marker, or without one), on the 24-hour clock, or damaged.
std::pair<QString, QString> alert_near(const QDateTime& at, const uint8_t* b) {
    const QDateTime when = at.addDays(int(b[0] % 5) - 2).addSecs(int(b[1] % 121) - 60);
    QString date = date_time_tests::date_text(when.date());
    const QTime t = when.time();
    QString time;
    switch (b[2] % 4) {
        case 0:
            time = t.toString(QStringLiteral("h:mm:ss AP"));
            break;
        case 1:
            time = t.toString(QStringLiteral("H:mm:ss "));
            break;
        case 2:
            time = t.toString(QStringLiteral("HH:mm:ss"));
            break;
        default:
            time = QString::number(b[1]) + QStringLiteral(":x");
            break;
    }
    if (b[3] & 1) {
        date = QString::number(b[3]) + QStringLiteral("--");
    }
    return {date, time};
}

// Ticks at one moment until a tick fires nothing, and checks the outcome against the due rule.
void scan_at(const QDateTime& moment, fake_clock& clock, alarm_scan& scan, alert_table& table,
             const fake_alert_list& list, recording_host& host, QSet<QString>& fired) {
    clock.at = moment;
    alert_table before = table;
    const qsizetype reminders_before = host.reminders.size();
    const qsizetype prepared_before = host.prepared.size();
    for (int ticks = 0; ticks <= alert_capacity + 1; ++ticks) {
        const qsizetype shown = host.reminders.size();
        scan.tick();
        if (host.reminders.size() == shown) {
            break;
        }
        check(ticks < alert_capacity + 1, "every due alert fires within one tick per alert");
    }
    QStringList kept;
    QSet<QString> due;
    for (int k = 0; k < before.alert_count; ++k) {
        if (date_time_tests::is_due(before.alert_dates[k], before.alert_times[k], moment)) {
            due.insert(before.alert_names[k]);
        } else {
            kept.append(before.alert_names[k]);
        }
    }
    QSet<QString> now_fired;
    for (qsizetype r = reminders_before; r < host.reminders.size(); ++r) {
        const auto& [name, music] = host.reminders[r];
        check(!fired.contains(name) && !now_fired.contains(name), "no alert fires twice");
        check(music == QStringLiteral("music ") + name, "each reminder has its own music");
        now_fired.insert(name);
    }
    fired += now_fired;
    for (qsizetype p = prepared_before; p < host.prepared.size(); ++p) {
        const QString& music = host.prepared[p];
        check(music.startsWith(QStringLiteral("music ")) && kept.contains(music.mid(6)),
              "only alerts still to come are made ready");
    }
    check(now_fired == due, "exactly the due alerts fire");
    check(int(table.alert_count) == kept.size(), "the others stay");
    for (int k = 0; k < table.alert_count; ++k) {
        check(table.alert_names[k] == kept[k], "in their order");
        check(table.alert_music[k] == QStringLiteral("music ") + table.alert_names[k],
              "with their own texts");
    }
    if (!now_fired.isEmpty()) {
        check(list.lines.size() == table.alert_count, "List1 has one line per alert");
        for (int k = 0; k < table.alert_count; ++k) {
            check(list.lines[k] == table.make_alert_line(k), "List1 line k is slot k's line");
        }
        check(host.timer_on == (table.alert_count > 0), "the timer stops only with no alert left");
    }
    check(host.changes == fired.size() && host.shows == fired.size(),
          "every fire is saved and brings the window back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12) {
        return 0;
    }
    uint64_t raw;
    std::memcpy(&raw, data, 8);
    int32_t jump;
    std::memcpy(&jump, data + 8, 4);
    const QDateTime at(QDate(2026, 1, 1).addDays(qint64(raw % 3000)),
                       QTime::fromMSecsSinceStartOfDay(int((raw >> 12) % (24 * 3600 * 1000))),
                       Qt::UTC);

    alert_table table;
    fake_alert_list list;
    for (size_t k = 12; k + 4 <= size && !table.is_full(); k += 4) {
        const auto [date, time] = alert_near(at, data + k);
        const QString name = QString::number(table.alert_count);
        table.append_alert(list, name, date, time, QStringLiteral("music ") + name);
    }

    fake_clock clock;
    date_time_tests tests(clock);
    recording_host host;
    alarm_scan scan(table, list, tests, host);
    QSet<QString> fired;
    scan_at(at, clock, scan, table, list, host, fired);
    // Up to about three days either way, as a suspend or a changed clock might.
    scan_at(at.addSecs(jump % (3 * 24 * 3600)), clock, scan, table, list, host, fired);
    scan_at(at.addSecs(jump % 120), clock, scan, table, list, host, fired);
    return 0;
}
