#pragma once

#include <QString>

#include "desktop/autostart_entry.h"

namespace chimora {

// $XDG_CONFIG_HOME/autostart/chimora.desktop, naming the running executable. The entry runs as
// the user at every logon, so it names only a program nobody else can replace (else the
// installed one, or nothing new), and an entry the user switched off stays off. Left alone when it
// already reads as it would be written.
class xdg_autostart_entry : public autostart_entry {
  public:
    xdg_autostart_entry();
    // installed: the program as installed, named when the running one is not safe to name.
    xdg_autostart_entry(QString entry_path, QString executable, QString installed = {});

    result<> write() override;
    const QString& path() const { return path_; }

    QByteArray contents() const { return contents(executable_); }
    QByteArray contents(const QString& executable) const;
    // True when nobody but the user and root can change what runs at path: the file is theirs
    // and not writable by others, and so is every folder from it up to the root (a shared
    // folder counts even when it is sticky). Otherwise false, with the reason in why.
    static result<> is_trusted_program(const QString& path);
    // Hidden=true or X-GNOME-Autostart-enabled=false in the entry's group.
    static bool is_switched_off(const QByteArray& entry);
    // The executable as a quoted Exec argument, escaped as the Desktop Entry rules require.
    static QString exec_value(const QString& executable);
    // A value of type string: backslash and control characters escaped.
    static QString string_value(const QString& text);

  private:
    QString path_;
    QString executable_;
    QString installed_;
};

}  // namespace chimora
