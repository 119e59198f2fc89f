/*
 * Gives Windows builds a tool window kept above other windows.
 */
#include "desktop/in_sight_window.h"

namespace chimora {

Qt::WindowFlags in_sight_window() {
    return Qt::Tool | Qt::WindowStaysOnTopHint;
}

}  // namespace chimora
