#pragma once

#include <QByteArray>
#include <QDateTime>
#include <ctime>

namespace chimora::test {

// The daylight-saving tests run with TZ=CET-1CEST,M3.5.0,M10.5.0/3. The C library of Windows
// reads only the zone's names and offset from TZ, not its rules, so there the clocks do not go
// forward on 28 March 2027 and the tests have nothing to judge.
inline bool zone_from_tz_in_effect() {
    return QDateTime(QDate(2027, 3, 28), QTime(1, 59, 59)).addSecs(1).time() == QTime(3, 0);
}

// Local time from now on in a zone of the zone files, "America/New_York" or
// "Australia/Sydney".
inline void use_zone(const QByteArray& zone) {
    qputenv("TZ", zone);
    tzset();
}

// The offset in January the zone gives, when the system takes its zone from TZ (Windows does
// not: its own zone rules stand).
inline bool zone_taken(const QByteArray& zone) {
    const int january = zone == "America/New_York" ? -5 * 3600 : 11 * 3600;
    return QDateTime(QDate(2027, 1, 15), QTime(12, 0), Qt::UTC).toLocalTime().offsetFromUtc() ==
           january;
}

}  // namespace chimora::test
