/*
 * Finds the user's home and the data and config folders, asking the environment first. Both XDG
 * lookups go through base_folder, which falls back to a fixed path under home().
 */
#include "store/home_folders.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace chimora {

namespace {

QString base_folder(const char* variable, const QString& under_home) {
    const QString value = qEnvironmentVariable(variable);
    // A relative one would depend on the folder Chimora happens to be started in.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    // The two are joined as they stand, so under_home brings its own leading slash.
    return home_folders::home() + under_home;
}

}  // namespace

QString home_folders::home() {
    const QString value = qEnvironmentVariable("HOME");
    if (!value.isEmpty()) {
        return QDir::cleanPath(value);
    }
#ifdef Q_OS_UNIX
    // getpwuid gives null when no entry is found; that or an empty pw_dir falls through to Qt's
    // answer.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
        return QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    }
#endif
    return QDir::homePath();
}

QString home_folders::data_home() {
    return base_folder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString home_folders::config_home() {
    return base_folder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

}  // namespace chimora
