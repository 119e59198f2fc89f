/*
 * Answers the clock interface with the machine's current local time.
 */
#include "schedule/system_clock.h"

namespace chimora {

QDateTime system_clock::now() const {
    return QDateTime::currentDateTime();
}

}  // namespace chimora
