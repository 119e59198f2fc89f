#pragma once

#include <memory>

namespace chimora {

// Registers the program to start when the user logs on. Written at every start and every exit,
// never removed; a failed write is silent.
class autostart_entry {
  public:
    virtual ~autostart_entry() = default;
    virtual void write() = 0;

    // The desktop's own kind of entry, chosen when the program is built.
    static std::unique_ptr<autostart_entry> for_this_desktop();
};

}  // namespace chimora
