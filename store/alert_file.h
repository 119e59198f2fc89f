#pragma once

#include <QString>

namespace chimora {

class alert_list;
class alert_table;

// The alert file: four lines per alert (name, date text, time text, music path), each ended by
// CR LF, in the system code page, no header. It is replaced atomically on every save.
class alert_file {
  public:
    enum class load_outcome { loaded, missing, unreadable };

    explicit alert_file(QString path);

    // $XDG_DATA_HOME/chimora/chimora.ini, or C:\chimora.ini on Windows.
    static QString default_path();

    const QString& path() const { return path_; }

    // Fills an empty table and list with the file's complete records, at most the table's
    // capacity. A file that exists but cannot be read is left alone for the rest of the run:
    // every later save refuses, so it is never replaced by an empty table.
    load_outcome load_alert_file(alert_table& table, alert_list& list);

    // Writes the live slots. Returns false and sets error() when the file could not be replaced;
    // the previous file is then untouched.
    bool save_alert_file(const alert_table& table);

    bool saves_blocked() const { return saves_blocked_; }
    const QString& error() const { return error_; }

  private:
    QString path_;
    QString error_;
    bool saves_blocked_ = false;
};

}  // namespace chimora
