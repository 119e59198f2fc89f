#include "desktop/reminder_notices.h"

namespace chimora {

// Builds without a notification service of the desktop's own show the windows alone.
std::unique_ptr<reminder_notices> reminder_notices::for_session(const QIcon&) {
    return nullptr;
}

}  // namespace chimora
