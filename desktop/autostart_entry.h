#pragma once

#include <QString>
#include <memory>

#include "store/result.h"

namespace chimora {

// Registers the program to start when the user logs on. Asked for at every start and every exit;
// an entry already as it would be written may be left alone. Never removed.
class autostart_entry {
  public:
    virtual ~autostart_entry() = default;
    // Fails when the entry could not be written: the program would then not start at the next
    // logon.
    virtual result<> write() = 0;

    // The desktop's own kind of entry, chosen when the program is built.
    static std::unique_ptr<autostart_entry> for_this_desktop();
};

}  // namespace chimora
