#pragma once

class QProcess;

namespace chimora {

// Has a process not yet started end with Chimora, however Chimora ends, where the system can
// tie the two (Linux: killed when its parent goes, and not started at all when the parent has
// already gone). Elsewhere the player ends at the end of its input, which Chimora's end closes.
// One source file per system, chosen by CMake.
void tie_to_chimora(QProcess& process);

}  // namespace chimora
