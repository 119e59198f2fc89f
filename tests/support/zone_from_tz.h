#pragma once

#include <QDateTime>

namespace chimora::test {

// The daylight-saving tests run with TZ=CET-1CEST,M3.5.0,M10.5.0/3. The C library of Windows
// reads only the zone's names and offset from TZ, not its rules, so there the clocks do not go
// forward on 28 March 2027 and the tests have nothing to judge.
inline bool zone_from_tz_in_effect() {
    return QDateTime(QDate(2027, 3, 28), QTime(1, 59, 59)).addSecs(1).time() == QTime(3, 0);
}

}  // namespace chimora::test
