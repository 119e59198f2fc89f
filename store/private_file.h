#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include "store/file_stamp.h"
#include "store/result.h"

namespace chimora {

// The ways Chimora writes the files it keeps for the user, private to them.
class private_file {
  public:
    // What a stat tells of the file at path, to notice a change without reading it.
    static file_stamp stamp(const QString& path);

    // Replaces the file at path with bytes atomically (QSaveFile, synced before the rename), its
    // folders created private when missing. A new file is private; an existing one keeps its
    // mode. When it could not, the previous file is untouched. The stamp of the file written,
    // settled only when nothing but the rename touched it since the write.
    static result<file_stamp> replace(const QString& path, const QByteArray& bytes);
    // The same with the bytes of parts one after the other.
    static result<file_stamp> replace(const QString& path, const QList<QByteArrayView>& parts);

    // Keeps bytes, what the file at path held, whole beside it as path.REASON-STAMP (a copy of
    // the same bytes kept earlier serves again; no copy is ever overwritten). The copy's path.
    static result<QString> keep_copy(const QString& path, const QByteArray& bytes,
                                     const QString& reason);
};

}  // namespace chimora
