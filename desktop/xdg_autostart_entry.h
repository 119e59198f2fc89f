#pragma once

#include <QString>

#include "desktop/autostart_entry.h"

namespace chimora {

// $XDG_CONFIG_HOME/autostart/chimora.desktop, naming the running executable; left alone when it
// already reads as it would be written.
class xdg_autostart_entry : public autostart_entry {
  public:
    xdg_autostart_entry();
    xdg_autostart_entry(QString entry_path, QString executable);

    void write() override;
    const QString& path() const { return path_; }

    QByteArray contents() const;
    // The executable as a quoted Exec argument, escaped as the Desktop Entry rules require.
    static QString exec_value(const QString& executable);
    // A value of type string: backslash and control characters escaped.
    static QString string_value(const QString& text);

  private:
    QString path_;
    QString executable_;
};

}  // namespace chimora
