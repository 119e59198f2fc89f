/*
 * Walks up from the cleaned absolute path to the nearest folder that exists, gathering the missing
 * ones, then creates them from the outermost inwards.
 */
#include "store/private_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include <cerrno>
#endif

namespace chimora {

bool make_private_folders(const QString& folder) {
    QStringList missing;
    for (QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
         !QFileInfo(at).isDir();) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        // The root is its own parent, which ends the walk.
        if (parent == at) {
            break;
        }
        at = parent;
    }
    for (const QString& at : missing) {
#ifdef Q_OS_UNIX
        // EEXIST passes: another process may have made the folder since the walk.
        if (::mkdir(QFile::encodeName(at).constData(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
#else
        if (!QDir().mkdir(at) && !QFileInfo(at).isDir()) {
            return false;
        }
#endif
    }
    return true;
}

}  // namespace chimora
