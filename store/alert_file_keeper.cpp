/*
 * Keeps the alert table, its list, the alert file and the repeat rules in step. A change by the
 * user goes through sync(), then the table, then save(); a change on disk comes in through sync()
 * alone, called by the watch. load() has to come first, since sync() does nothing before it.
 * Failures are told through the notice signal, with flags that keep a lasting one from being told
 * again and again.
 */
#include "store/alert_file_keeper.h"

#include <QDir>
#include <utility>

#include "store/alert_file.h"
#include "store/alert_table.h"

namespace chimora {

// Holds references to the file, table and list, which must outlive the keeper.
alert_file_keeper::alert_file_keeper(alert_file& file, alert_table& table, alert_list& list,
                                     waiting_source waiting, QStringList repeat_words)
    : file_(file),
      table_(table),
      list_(list),
      waiting_(std::move(waiting)),
      watch_(file.path()),
      rules_(repeat_file::beside(file.path())),
      repeat_words_(std::move(repeat_words)) {
    connect(&watch_, &alert_file_watch::changed, this, [this] { sync(); });
}

void alert_file_keeper::load() {
    loaded_ = true;
    // Told before the load, which clears or replaces the error text that the notice quotes.
    tell_of_read_in(file_.read_in_earlier());
    const alert_file::load_outcome read = file_.load_alert_file(table_, list_);
    attach_rules();
    if (read == alert_file::load_outcome::unreadable) {
        tell_unreadable();
    } else if (file_.needs_copy()) {
        // Kept at once, so that the user hears of it now rather than at the first change.
        if (file_.keep_original()) {
            tell_of_kept_copy();
        } else {
            // A save needs the copy too before it replaces the file: if the copy fails again, the
            // file stays as it is and the notice gives the reason.
            save();
        }
    }
    watch_.rewatch();
}

void alert_file_keeper::attach_rules(bool keep_existing) {
    // The first call reads the rules whatever the disk says; later ones read them only after a
    // change.
    if (!rules_read_ || rules_.changed_on_disk()) {
        rules_read_ = true;
        rules_.load(repeat_words_);
        tell_of_rules();
    }
    // Done even when the rules file is unchanged: a reload has just filled the table with records
    // that carry no rule.
    repeat_file::attach(table_, rules_.entries(), keep_existing);
    // The lines in the list were made before these rules were attached.
    table_.refill_alert_list(list_);
}

void alert_file_keeper::save_rules(bool keep_earlier) {
    // Only a stale rules file gets a second try, and only one; after another failure the same save
    // would meet the same obstacle.
    if (!rules_.save(table_, keep_earlier) && rules_.stale()) {
        // Rules another program wrote meanwhile join the table's own.
        attach_rules(true);
        rules_.save(table_, keep_earlier);
    }
}

void alert_file_keeper::save() {
    // The rules first, with those written last: whichever alert file a crash leaves, the
    // earlier or the new one, finds its rules.
    save_rules(true);
    bool saved = file_.save_alert_file(table_, waiting_());
    // This cannot loop: sync() calls save() only when saves were blocked before its reload, and a
    // file found stale is not blocked.
    if (!saved && file_.stale()) {
        // Someone else's version is read first; what it now holds is saved with the waiting
        // reminders.
        sync();
        saved = file_.save_alert_file(table_, waiting_());
    }
    watch_.rewatch();
    // Asked for even after a failed save, since the copy may have been kept before the replacement
    // failed.
    tell_of_kept_copy();
    if (saved) {
        // Only now that the new alert file is in place may the rules of the earlier one go. After
        // a failed save they stay, as the earlier file is still there.
        save_rules(false);
        save_warned_ = false;
        return;
    }
    // A blocked file has had its own notice from tell_unreadable().
    if (file_.saves_blocked() || save_warned_) {
        return;
    }
    // Once per run of failures; the next change tries again.
    save_warned_ = true;
    emit notice(tr("The alerts could not be saved to %1: %2")
                    .arg(QDir::toNativeSeparators(file_.path()), file_.error()));
}

// Returns true only when the alerts or their rules were read again, so that a caller knows its
// view of the list is out of date. An unreadable or missing file gives false, the table being left
// as it was.
bool alert_file_keeper::sync(bool quick) {
    if (!loaded_) {
        return false;
    }
    if (!file_.changed_on_disk(quick)) {
        if (!rules_.changed_on_disk()) {
            return false;
        }
        attach_rules();
        return true;
    }
    // What was entered while the file could not be read is saved as soon as it can be.
    const bool unsaved = file_.saves_blocked();
    // The blocked state is noted above because this call clears it when the file can be read or is
    // gone.
    const alert_file::load_outcome read = file_.reload(table_, list_, waiting_());
    if (read == alert_file::load_outcome::unreadable) {
        if (!unreadable_told_) {
            tell_unreadable();
        }
        return false;
    }
    unreadable_told_ = false;
    // The reload has put the alerts entered meanwhile after those of the file, or left the table
    // whole if the file is gone, so this writes both.
    if (unsaved) {
        save();
    }
    if (read == alert_file::load_outcome::missing) {
        return false;
    }
    attach_rules();
    if (table_.alert_count > 0) {
        emit reread();
    }
    return true;
}

bool alert_file_keeper::add_alert(const QString& name, const QString& date, const QString& time,
                                  const QString& music, const alert_repeat& repeat) {
    // Comes before the append because a reload fills the table from the file, and one made
    // afterwards could drop the new alert.
    sync();
    if (!table_.append_alert(list_, name, date, time, music, repeat)) {
        return false;
    }
    save();
    return true;
}

alert_table::edit_result alert_file_keeper::replace_alert(const alert_entry& was, int slot,
                                                          const alert_entry* with) {
    // An edit made meanwhile in the file is read first: the edit applies to what is there now.
    sync();
    const alert_table::edit_result result = table_.replace_alert(list_, was, slot, with);
    // A full table refused the edit. Any other result is saved; if the alerts are as they were,
    // the fingerprint matches and the alert file is not rewritten.
    if (result != alert_table::edit_result::full) {
        save();
    }
    return result;
}

void alert_file_keeper::delete_selected_alert() {
    // The line was picked in a list that no longer is the file's: the user picks again.
    if (sync()) {
        return;
    }
    const int before = table_.alert_count;
    table_.delete_selected_alert(list_);
    // The count tells whether anything was deleted: with nothing selected it stays, say, 3 before
    // and 3 after, and no save is made.
    if (table_.alert_count != before) {
        save();
    }
}

// A kept copy is told first and ends the call. Otherwise rules_told_ limits the other notice to
// one for as long as the rules stay blocked, and a call that finds them readable resets it, so a
// later failure is told again.
void alert_file_keeper::tell_of_rules() {
    const QString path = QDir::toNativeSeparators(rules_.path());
    const QString copy = rules_.take_kept_copy();
    if (!copy.isEmpty()) {
        emit notice(tr("Some repeat rules in %1 could not be read. The file as it "
                       "was is kept whole in %2; alerts whose rule was not read "
                       "fire once.")
                        .arg(path, QDir::toNativeSeparators(copy)));
        return;
    }
    if (!rules_.saves_blocked()) {
        rules_told_ = false;
        return;
    }
    if (!rules_told_) {
        rules_told_ = true;
        emit notice(tr("The repeat rules in %1 could not be read: %2\n\nIt is left "
                       "as it is. Until it can be read, alerts fire once.")
                        .arg(path, rules_.error()));
    }
}

void alert_file_keeper::tell_unreadable() {
    unreadable_told_ = true;
    emit notice(tr("The alert file %1 could not be read: %2\n\nIt is left as it is. "
                   "Alerts added meanwhile are saved to it once it can be read again.")
                    .arg(QDir::toNativeSeparators(file_.path()), file_.error()));
}

// All values go in through one arg call, so a path that itself contains %2 is not taken for a
// place marker.
void alert_file_keeper::tell_of_read_in(alert_file::read_in_outcome outcome) {
    const QString earlier = QDir::toNativeSeparators(file_.earlier_path());
    const QString now = QDir::toNativeSeparators(file_.path());
    switch (outcome) {
        case alert_file::read_in_outcome::nothing:
            return;
        case alert_file::read_in_outcome::read_in:
            emit notice(tr("The alerts of %1 have been read in. From now on "
                           "Chimora keeps your alerts in\n%2\n\n%1 is left as "
                           "it was and is no longer read.")
                            .arg(earlier, now));
            return;
        case alert_file::read_in_outcome::refused:
            emit notice(tr("The alert file of an earlier Chimora, %1, could "
                           "not be read: %3\n\nIt is left as it is. Chimora "
                           "keeps your alerts in %2.")
                            .arg(earlier, now, file_.error()));
            return;
        case alert_file::read_in_outcome::failed:
            emit notice(tr("The alerts of %1 could not be saved to %2: "
                           "%3\n\n%1 is left as it is and is read in again "
                           "at the next start.")
                            .arg(earlier, now, file_.error()));
            return;
    }
}

// Taking the copy's name also clears it, so calling this after each save tells of a copy once.
void alert_file_keeper::tell_of_kept_copy() {
    const QString copy = file_.take_kept_copy();
    if (copy.isEmpty()) {
        return;
    }
    emit notice(tr("Part of the alert file %1 could not be read as it was. The file "
                   "as it was is kept whole in %2.")
                    .arg(QDir::toNativeSeparators(file_.path()), QDir::toNativeSeparators(copy)));
}

}  // namespace chimora
