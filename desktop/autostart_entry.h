#pragma once

#include <memory>

namespace chimora {

// Registers the program to start when the user logs on. Asked for at every start and every exit;
// an entry already as it would be written may be left alone. Never removed; a failed write is
// silent.
class autostart_entry {
  public:
    virtual ~autostart_entry() = default;
    virtual void write() = 0;

    // The desktop's own kind of entry, chosen when the program is built.
    static std::unique_ptr<autostart_entry> for_this_desktop();
};

}  // namespace chimora
