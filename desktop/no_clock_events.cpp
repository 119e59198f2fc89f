/*
 * Hands out the plain base clock_events, tied to no system source.
 */
#include "desktop/clock_events.h"

namespace chimora {

std::unique_ptr<clock_events> clock_events::for_this_system() {
    return std::make_unique<clock_events>();
}

}  // namespace chimora
