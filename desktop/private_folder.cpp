/*
 * Picks a folder that belongs to this user alone: the runtime folder first, then one under the
 * temp path with the user id in its name. Both candidates pass through the same checks, which stop
 * at the first that fails and return it as the reason. When neither passes, the error joins both
 * reasons.
 */
#include "desktop/private_folder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace chimora {

result<> private_folder::is_private(const QString& path) {
    if (!QDir::isAbsolutePath(path)) {
        return failure{path + QStringLiteral(" is not an absolute path")};
    }
    struct stat st {};
    // lstat looks at the path itself; stat would follow a link and report its target, and the link
    // check below would never apply.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return failure{path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno))};
    }
    if (S_ISLNK(st.st_mode)) {
        return failure{path + QStringLiteral(" is a symbolic link")};
    }
    if (!S_ISDIR(st.st_mode)) {
        return failure{path + QStringLiteral(" is not a folder")};
    }
    if (st.st_uid != ::geteuid()) {
        return failure{path + QStringLiteral(" belongs to user %1").arg(st.st_uid)};
    }
    // The mask takes in the setuid, setgid and sticky bits too, so 02700 is refused as well as
    // 0755.
    if ((st.st_mode & 07777) != 0700) {
        return failure{path +
                       QStringLiteral(" has mode %1, not 0700")
                           .arg(QString::number(st.st_mode & 07777, 8).rightJustified(4, u'0'))};
    }
    return {};
}

result<QString> private_folder::find() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString runtime_why = QStringLiteral("XDG_RUNTIME_DIR is not set");
    if (!runtime.isEmpty()) {
        const result<> checked = is_private(runtime);
        if (checked) {
            return runtime;
        }
        runtime_why = checked.error();
    }
    const QString own =
        QDir::tempPath() + QStringLiteral("/chimora-") + QString::number(::geteuid());
    // Made private from the start; one that is there already is judged like any other.
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    // This check also covers a failed mkdir: the folder is then missing or was there before.
    const result<> checked = is_private(own);
    if (checked) {
        return own;
    }
    return failure{runtime_why + QStringLiteral("; ") + checked.error()};
}

}  // namespace chimora
