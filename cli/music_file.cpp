#include "cli/music_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace chimora {

QString music_file::problem(const QString& path) {
    if (path.isEmpty()) {
        return tr("no file named");
    }
    if (path.contains(u'\r') || path.contains(u'\n') || path.contains(QChar(0))) {
        return tr("its name holds a line break, which the alert file cannot keep");
    }
    if (!QDir::isAbsolutePath(path)) {
        return tr("not an absolute path");
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        return tr("no such file");
    }
    if (info.isDir()) {
        return tr("a folder, not a music file");
    }
    if (!info.isFile()) {
        return tr("not a regular file");
    }
    // Opened, not judged by its permission bits: access lists and read-only mounts count too.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return tr("cannot be read");
    }
    return {};
}

}  // namespace chimora
