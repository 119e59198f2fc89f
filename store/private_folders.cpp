/*
 * Walks up from the folder to the nearest one that exists, then creates the missing ones from the
 * top down and gives up at the first that fails.
 */
#include "store/private_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "store/file_system.h"

namespace chimora {

bool make_private_folders(const QString& folder) {
    QStringList missing;
    for (QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
         !QFileInfo(at).isDir();) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        // The root is its own parent: without this stop the walk would never end.
        if (parent == at) {
            break;
        }
        at = parent;
    }
    for (const QString& at : missing) {
        if (!file_system::make_private_folder(at)) {
            return false;
        }
    }
    return true;
}

}  // namespace chimora
