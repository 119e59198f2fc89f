#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "store/alert_record.h"
#include "store/file_stamp.h"

namespace chimora {

class alert_list;
class alert_table;

// The alert file: four lines per alert (name, date text, time text, music path), each ended by
// CR LF, in the system code page, no header. It holds the reminders waiting to be shown first,
// then the table. It is replaced atomically, and never over a version Chimora has not read.
class alert_file {
  public:
    enum class load_outcome { loaded, missing, unreadable };
    // nothing: no earlier file, or the file is there already (the earlier one is then never
    // read). refused: the earlier file is there but could not be read; failed: it was read but
    // could not be saved in the new place (error() says why). Either way it is left untouched.
    enum class read_in_outcome { nothing, read_in, refused, failed };

    // earlier: where an earlier version kept the file, read in once while path has none.
    explicit alert_file(QString path, QString earlier = {});

    const QString& path() const { return path_; }
    const QString& earlier_path() const { return earlier_; }

    // Before the first load: when there is no file at path yet, the earlier file's bytes are
    // saved there as they are, so that its alerts, and whatever the load makes of them, come
    // with it.
    read_in_outcome read_in_earlier();

    // Fills an empty table and list with the file's complete records, at most the table's
    // capacity. A file that cannot be read is left alone: saves refuse until it has been read.
    load_outcome load_alert_file(alert_table& table, alert_list& list);
    // Reads the file again into the table and list, which then hold what it holds, less one
    // record for each reminder in `waiting` (those are kept in the file, not in the table). A
    // file that cannot be read, or is gone, leaves the table as it is. After a file that could
    // not be read, the alerts of the table it does not hold (entered meanwhile) follow its own.
    load_outcome reload(alert_table& table, alert_list& list, const QList<alert_record>& waiting);

    // The file on disk is no longer what was last read or written. Its content is read and
    // compared unless a stat shows it as it was then and could not have missed a change since
    // (see file_stamp); `quick` takes the stat's word for it either way.
    bool changed_on_disk(bool quick = false);

    // Writes `waiting`, then the live slots. Returns false and sets error() when the file was
    // not replaced: it could not be, or it changed on disk since it was last read (stale()).
    // The previous file is then untouched.
    bool save_alert_file(const alert_table& table, const QList<alert_record>& waiting = {});

    bool saves_blocked() const { return saves_blocked_; }
    bool stale() const { return stale_; }
    const QString& error() const { return error_; }

    // The last load could not use every byte of the file as it was (records or text it gave up
    // on, text in another code page): a save would lose them unless a copy is kept first.
    bool needs_copy() const { return !original_.isEmpty(); }
    // Keeps the original whole beside the file, under a new name (or finds an identical copy
    // kept before). save_alert_file does this itself first when it is needed.
    bool keep_original();
    // The copy kept last, once, so that the user is told its name.
    QString take_kept_copy();

    // Its size and a hash of its bytes: each line's own hash (lines split where CR LF ends
    // them), folded in order.
    struct fingerprint {
        qsizetype size = 0;
        quint64 hash = 0;
        bool operator==(const fingerprint&) const = default;
    };

    // What each text of the last save was encoded to, by where its characters are, and the hash
    // of its line; `one_line` false when the bytes hold a CR LF of their own.
    struct encoded_text {
        QString text;
        QByteArray bytes;
        quint64 hash = 0;
        bool one_line = true;
        // Taken by the save under way; the others go at its end.
        bool used = false;
    };
    using encoded_texts = QHash<const QChar*, encoded_text>;

  private:
    // What the file was when it was last read or written.
    enum class state { missing, unreadable, content };

    load_outcome read_into(alert_table& table, alert_list& list,
                           const QList<alert_record>& waiting);
    void remember(state what, fingerprint print);

    QString path_;
    QString earlier_;
    QString error_;
    bool saves_blocked_ = false;
    bool stale_ = false;
    state known_ = state::missing;
    fingerprint known_print_;
    file_stamp known_stamp_;
    QByteArray original_;
    encoded_texts encoded_;
    QString copy_reason_;
    QString kept_copy_;
};

}  // namespace chimora
