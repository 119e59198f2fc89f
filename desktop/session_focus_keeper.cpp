#include "desktop/focus_keeper.h"
#include "desktop/sway_focus_keeper.h"

namespace chimora {

std::unique_ptr<focus_keeper> focus_keeper::for_session() {
    if (sway_ipc::in_session()) {
        return std::make_unique<sway_focus_keeper>();
    }
    return nullptr;
}

}  // namespace chimora
