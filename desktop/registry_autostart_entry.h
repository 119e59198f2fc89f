#pragma once

#include "desktop/autostart_entry.h"

namespace chimora {

// The Run value that Windows starts at the user's every logon, under HKEY_CURRENT_USER: a
// standard user may not write HKEY_LOCAL_MACHINE, where the first version put it. A value an
// earlier version left there is removed where the user may, else left (a second start only
// brings the running one up).
class registry_autostart_entry : public autostart_entry {
  public:
    static const QString value_name;

    // run_key: the key under both roots; tests give one of their own.
    explicit registry_autostart_entry(
        QString run_key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"));

    result<> write() override;

  private:
    QString run_key_;
};

}  // namespace chimora
