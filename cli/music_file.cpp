#include "cli/music_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/regular_file.h"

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
    // Judged as the player will judge it, on the file opened, and never waiting on a pipe.
    QFile file;
    const regular_file::contents opened = regular_file::open(path, file);
    if (opened.result == regular_file::outcome::missing) {
        return tr("no such file");
    }
    if (opened.result == regular_file::outcome::refused) {
        // Told in the command line's own words.
        const QFileInfo info(path);
        if (info.isDir()) {
            return tr("a folder, not a music file");
        }
        return info.isFile() ? tr("cannot be read") : tr("not a regular file");
    }
    return {};
}

}  // namespace chimora
