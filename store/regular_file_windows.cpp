/*
 * Opens a path on Windows once it is known to exist and to be a file. A missing path has its own
 * outcome; a folder and anything else that is no file are refused, each in its own words.
 */
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "store/regular_file.h"

namespace chimora {

regular_file::contents regular_file::open(const QString& path, QFile& file) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {outcome::missing, {}, {}};
    }
    if (info.isDir()) {
        return refused(
            QCoreApplication::translate("chimora::regular_file", "It is a folder, not a file."));
    }
    if (!info.isFile()) {
        return refused(
            QCoreApplication::translate("chimora::regular_file", "It is not a regular file."));
    }
    // Set only now, so a path turned down above leaves file as it was.
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return refused(file.errorString());
    }
    return {outcome::read, {}, {}};
}

QString regular_file::name_of_opened(const QFile&, const QString& path) {
    return path;
}

}  // namespace chimora
