#pragma once

#include <QDateTime>

namespace chimora {

class alarm_host;
class alert_list;
class alert_table;
class date_time_tests;

// Once a second: fires every pending alert whose date and time of day have come. A repeating
// alert stays in its slot, dated for its next occurrence after that moment.
class alarm_scan {
  public:
    alarm_scan(alert_table& table, alert_list& list, const date_time_tests& tests,
               alarm_host& host);

    void tick();
    // When the scan next has something to do, from `now` on: an alert to fire, or one to get
    // ready for. `now` when one is due already; invalid when the table is empty.
    QDateTime next_moment(const QDateTime& now) const;

  private:
    void fire(int slot, const QDateTime& now);

    alert_table& table_;
    alert_list& list_;
    const date_time_tests& tests_;
    alarm_host& host_;
};

}  // namespace chimora
