#pragma once

#include <QtGlobal>

namespace chimora {

// What a stat tells of a file (identity, size, times), to notice a change without reading it.
// Two writes within one tick of the clock that dates a file, keeping its size, give the same
// stamp; `settled` tells whether a later change is sure to give another one.
struct file_stamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified_ns = 0;
    qint64 changed_ns = 0;
    // Any later change of the file shows as another stamp: its change time was set in a tick
    // already over when it was read, or by a finer clock, on a file system whose stat is the
    // disk's own (not a network's cached one).
    bool settled = false;

    // The same file in the same state, `settled` aside.
    bool same_as(const file_stamp& other) const;
    // The same data written: all but the change time, which a rename or a link moves.
    bool same_data_as(const file_stamp& other) const;

    // Read between two readings of the coarse clock the system dates files by, a change time
    // later than the second came from a finer clock. Such file systems give the next change a
    // later time once this one has been read (Linux's fine-grained times), wherever the file is
    // renamed to.
    static bool dated_finely(qint64 changed_ns, qint64 clock_after_ns);
    // A change after the stat is sure to be dated otherwise: finely, or in a tick of the clock
    // already over before it, cut to what the file system keeps.
    static bool settles(qint64 changed_ns, qint64 clock_before_ns, qint64 clock_after_ns);
    // Linux from 6.13 on (`release` as uname gives it) dates a change finely whenever the file's
    // times were read since the last one, on the file systems it does so for: a change after a
    // stat always shows in the next, however soon (multigrain times).
    static bool marks_every_change(const char* release);
};

}  // namespace chimora
