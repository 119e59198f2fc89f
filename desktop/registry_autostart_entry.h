#pragma once

#include "desktop/autostart_entry.h"

namespace chimora {

// The Run value under HKEY_LOCAL_MACHINE that Windows starts at every logon.
class registry_autostart_entry : public autostart_entry {
  public:
    void write() override;
};

}  // namespace chimora
