#include "desktop/parent_console.h"

namespace chimora {

// A program started from a terminal writes to it already.
void parent_console::attach() {}

}  // namespace chimora
