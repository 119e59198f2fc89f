/*
 * Finds a folder for this user alone by testing two candidates in turn, the session's runtime
 * folder and then one in the temp folder. Both pass the same check, which only looks and never
 * repairs a mode or owner. When neither passes, the two reasons are joined into one.
 */
#include "desktop/private_folder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace chimora {

bool private_folder::is_private(const QString& path, QString* why) {
    if (!QDir::isAbsolutePath(path)) {
        *why = path + QStringLiteral(" is not an absolute path");
        return false;
    }
    struct stat st {};
    // lstat looks at the link itself; stat would follow it, and the link test below could never
    // match.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        *why = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        *why = path + QStringLiteral(" is a symbolic link");
    } else if (!S_ISDIR(st.st_mode)) {
        *why = path + QStringLiteral(" is not a folder");
    } else if (st.st_uid != ::geteuid()) {
        *why = path + QStringLiteral(" belongs to user %1").arg(st.st_uid);
    } else if ((st.st_mode & 07777) != 0700) {
        *why = path + QStringLiteral(" has mode %1, not 0700")
                          .arg(QString::number(st.st_mode & 07777, 8).rightJustified(4, u'0'));
    } else {
        return true;
    }
    return false;
}

QString private_folder::find(QString* why) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Stands as the reason only while the variable is unset or empty; a failed check overwrites
    // it.
    QString runtime_why = QStringLiteral("XDG_RUNTIME_DIR is not set");
    if (!runtime.isEmpty() && is_private(runtime, &runtime_why)) {
        return runtime;
    }
    const QString own =
        QDir::tempPath() + QStringLiteral("/chimora-") + QString::number(::geteuid());
    // Made private from the start; one that is there already is judged like any other.
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    QString own_why;
    // The result of mkdir is not needed: had it failed with no folder there, lstat fails here and
    // gives the reason.
    if (is_private(own, &own_why)) {
        return own;
    }
    *why = runtime_why + QStringLiteral("; ") + own_why;
    return {};
}

}  // namespace chimora
