#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include "store/file_stamp.h"
#include "store/result.h"

class QFile;
class QFileDevice;

namespace chimora {

// What the store needs of the system's files where Linux and Windows differ: file modes, syncing
// to the disk, a file's identity, the account's home. One source file per system
// (file_system_unix.cpp, file_system_windows.cpp), chosen by CMake.
class file_system {
  public:
    // What a stat tells of the file at path; not `exists` when there is none.
    static file_stamp stamp(const QString& path);
    // The same of a file open, just written; settled when it was dated finely (see
    // file_stamp::dated_finely).
    static file_stamp stamp(const QFileDevice& file);
    // Creates one folder, private to the user (0700) where the system has modes. True when it
    // exists afterwards.
    static bool make_private_folder(const QString& path);
    // Makes a file just created readable and writable by the user alone, where the system has
    // modes.
    static bool make_private(QFileDevice& file);
    // Opens a file that must not exist yet for writing, private to the user where the system has
    // modes.
    static bool open_new_private(QFile& file);
    // Writes the bytes of parts one after the other at the end of a file open for writing, which
    // has nothing waiting in its own buffer; on Linux in as few calls as the system takes.
    static result<> write(QFileDevice& file, const QList<QByteArrayView>& parts);
    // Has the system write the file's data to the disk before it is renamed into place; the
    // systems without such a call here write it on close.
    static result<> sync(QFileDevice& file);
    // The home folder of the user's account entry, empty where there is none.
    static QString account_home();
};

}  // namespace chimora
