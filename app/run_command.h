#pragma once

namespace chimora {

// A start of chimora with a command: carried out without a window, through the running
// Chimora when there is one. Returns the exit status.
int run_command(int argc, char* argv[]);

}  // namespace chimora
