#pragma once

#include <QObject>

#include "store/alert_file.h"
#include "store/alert_file_watch.h"

class QWidget;

namespace chimora {

class alert_list;
class alert_table;
class reminder_queue;

// Keeps the alert table and the alert file in step: the file is read at start and again whenever
// it is no longer what Chimora last read or wrote, and written after every change together with
// the reminders still waiting. The user hears once of a file that cannot be read or saved, of
// the copy kept of a file that could not be read whole, and of an earlier version's file read in.
class alert_file_keeper : public QObject {
    Q_OBJECT
  public:
    // Messages are shown over window.
    alert_file_keeper(alert_file& file, alert_table& table, alert_list& list,
                      const reminder_queue& reminders, QWidget& window);

    // Fills the empty table and list from the file and starts watching it.
    void load();
    void save();
    // Reads the file again when it changed on disk (quick: judged by its state alone); true when
    // the table now follows it.
    bool sync(bool quick = false);

  signals:
    // The table was read again and holds alerts.
    void reread();

  private:
    void tell_unreadable();
    void tell_of_read_in(alert_file::read_in_outcome outcome);
    void tell_of_kept_copy();

    alert_file& file_;
    alert_table& table_;
    alert_list& list_;
    const reminder_queue& reminders_;
    QWidget& window_;
    alert_file_watch watch_;
    bool loaded_ = false;
    bool save_warned_ = false;
    bool unreadable_told_ = false;
};

}  // namespace chimora
