#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "store/alert_file.h"
#include "store/alert_file_watch.h"
#include "store/alert_record.h"
#include "store/alert_table.h"
#include "store/repeat_file.h"

namespace chimora {

class alert_list;

// Keeps the alert table and the alert file in step: the file is read at start and again whenever
// it is no longer what Chimora last read or wrote, and written after every change together with
// the reminders still waiting. The repeat rules go with it, in their own file beside it. What the
// user must hear (a file that cannot be read or saved, the copy kept of a file that could not be
// read whole, an earlier version's file read in) is handed out once as `notice`; showing it is the
// window's business.
class alert_file_keeper : public QObject {
    Q_OBJECT
  public:
    // The reminders that have come due and wait to be shown, first in the file.
    using waiting_source = std::function<QList<alert_record>()>;

    // repeat_words: the words of the rules there are (schedule/repeat_rule); a rule with
    // another word is not read.
    alert_file_keeper(alert_file& file, alert_table& table, alert_list& list,
                      waiting_source waiting, QStringList repeat_words);

    // Fills the empty table and list from the file and starts watching it.
    void load();
    void save();
    // Reads the file again when it changed on disk (quick: judged by its state alone); true when
    // the table now follows it.
    bool sync(bool quick = false);

    // The user's changes, made on what the file holds now and saved at once. add_alert is false
    // on a full table; a delete is dropped when the list changed under the user's pick.
    bool add_alert(const QString& name, const QString& date, const QString& time,
                   const QString& music, const alert_repeat& repeat = {});
    alert_table::edit_result replace_alert(const alert_entry& was, int slot,
                                           const alert_entry* with);
    void delete_selected_alert();

    const repeat_file& rules() const { return rules_; }

  signals:
    // The table was read again and holds alerts.
    void reread();
    // Something the user must be told about the file.
    void notice(const QString& text);

  private:
    // Reads the rule file when it changed, gives its rules to their alerts and refills the list.
    void attach_rules(bool keep_existing = false);
    // keep_earlier: see repeat_file::save.
    void save_rules(bool keep_earlier);
    void tell_of_rules();
    void tell_unreadable();
    void tell_of_read_in(alert_file::read_in_outcome outcome);
    void tell_of_kept_copy();

    alert_file& file_;
    alert_table& table_;
    alert_list& list_;
    waiting_source waiting_;
    alert_file_watch watch_;
    repeat_file rules_;
    QStringList repeat_words_;
    bool rules_read_ = false;
    bool rules_told_ = false;
    bool loaded_ = false;
    bool save_warned_ = false;
    bool unreadable_told_ = false;
};

}  // namespace chimora
