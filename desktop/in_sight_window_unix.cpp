/*
 * Gives Unix builds an ordinary top-level window kept above others.
 */
#include "desktop/in_sight_window.h"

namespace chimora {

Qt::WindowFlags in_sight_window() {
    return Qt::Window | Qt::WindowStaysOnTopHint;
}

}  // namespace chimora
