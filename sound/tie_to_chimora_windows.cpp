/*
 * Does nothing here: the process is left as it was given.
 */
#include "sound/tie_to_chimora.h"

namespace chimora {

void tie_to_chimora(QProcess&) {}

}  // namespace chimora
