#include "desktop/focus_keeper.h"

namespace chimora {

// The window systems of such builds follow what Qt asks of them.
std::unique_ptr<focus_keeper> focus_keeper::for_session() {
    return nullptr;
}

}  // namespace chimora
