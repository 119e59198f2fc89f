#include "store/windows_folder.h"

namespace chimora {

namespace {

bool is_separator(QChar c) {
    return c == u'\\' || c == u'/';
}

}  // namespace

bool windows_folder::is_absolute(const QString& path) {
    if (path.size() >= 3 && path[0].unicode() < 0x80 && path[0].isLetter() && path[1] == u':' &&
        is_separator(path[2])) {
        return true;
    }
    // \\server\share: both names, not only the two separators.
    if (path.size() < 5 || !is_separator(path[0]) || !is_separator(path[1]) ||
        is_separator(path[2])) {
        return false;
    }
    qsizetype share = 3;
    while (share < path.size() && !is_separator(path[share])) {
        ++share;
    }
    return share + 1 < path.size() && !is_separator(path[share + 1]);
}

QString windows_folder::first_absolute(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        if (!is_absolute(candidate)) {
            continue;
        }
        QString folder = QString(candidate).replace(u'\\', u'/');
        // A drive's root keeps its slash: C: alone is the current folder of drive C.
        while (folder.size() > 3 && folder.endsWith(u'/')) {
            folder.chop(1);
        }
        return folder;
    }
    return {};
}

}  // namespace chimora
