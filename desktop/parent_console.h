#pragma once

namespace chimora {

// Chimora is a windowed program everywhere, so that Windows opens no console beside it at logon.
// A command started from a console prints there all the same. One source file per system.
class parent_console {
  public:
    // Standard output and error go to the console of the process that started this one, unless
    // they were handed over already (redirected to a file or a pipe); nothing where there is no
    // such console or every system gives one anyway.
    static void attach();
};

}  // namespace chimora
