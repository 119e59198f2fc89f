#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "store/alert_record.h"
#include "store/alert_repeat.h"
#include "store/file_stamp.h"

namespace chimora {

class alert_table;

// The repeat rules of the alerts, in a file of their own beside the alert file, which stays as
// it always was: a rule's alert is an ordinary record there. After a first line naming the
// format and its version, six lines per rule: its word, the series' date, then the four texts of
// the alert it belongs to, each ended by CR LF, in UTF-8. A rule goes with the alert whose texts
// are the same, never by position, so an alert edited by hand loses its rule rather than another
// alert gaining it. Written atomically like the alert file; a file that cannot be read whole is
// kept aside before it is replaced.
class repeat_file {
  public:
    enum class load_outcome { loaded, missing, unreadable };

    struct entry {
        alert_repeat repeat;
        alert_record alert;
        bool operator==(const entry&) const = default;
    };
    struct parsed {
        QList<entry> entries;
        // Everything in it was read: no other format or version, no damaged or unknown rule.
        bool whole = true;
    };

    explicit repeat_file(QString path);

    // chimora.repeat in the alert file's folder.
    static QString beside(const QString& alert_file_path);

    const QString& path() const { return path_; }

    // Any bytes. Only rules with one of the words in `known` and a real date are taken.
    static parsed parse(const QByteArray& bytes, const QStringList& known);
    // The rules of the table's repeating alerts, slot order; `earlier` (not already among
    // them) follow.
    static QByteArray bytes_of(const alert_table& table, const QList<entry>& earlier = {});
    // No rule at all gives no bytes.
    static QByteArray bytes_of(const QList<entry>& all);

    // Reads the rules. A file that could not be read whole is kept aside at once (see
    // take_kept_copy). One that cannot be read at all is left alone and never replaced until it
    // can be.
    load_outcome load(const QStringList& known);
    const QList<entry>& entries() const { return entries_; }
    // Gives each rule to the first live slot that has its alert's texts and no rule yet; every
    // other slot repeats no more, or with keep_existing keeps the rule it has.
    static void attach(alert_table& table, const QList<entry>& entries, bool keep_existing = false);

    // The file is no longer what was last read or written: judged by a stat, and by its bytes
    // while a stat could miss a change (see file_stamp).
    bool changed_on_disk() const;
    // Writes the rules of the table, and with keep_earlier those last read or written too, so
    // that an alert file replaced a moment later still finds its rule, old texts or new. False
    // with error() when it was not replaced: saves are blocked, it could not be written, or it
    // changed on disk since it was last read (stale()).
    bool save(const alert_table& table, bool keep_earlier = false);

    bool saves_blocked() const { return saves_blocked_; }
    bool stale() const { return stale_; }
    const QString& error() const { return error_; }
    // The copy kept of a file not read whole, once, so that the user is told its name.
    QString take_kept_copy();

  private:
    QString path_;
    QList<entry> entries_;
    QByteArray known_bytes_;
    file_stamp known_stamp_;
    QString error_;
    QString kept_copy_;
    bool saves_blocked_ = false;
    bool stale_ = false;
};

}  // namespace chimora
