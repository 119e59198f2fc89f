/*
 * Works out the user's base folders from the environment, falling back to fixed subfolders of the
 * home folder, which is itself looked up in three steps.
 */
#include "store/home_folders.h"

#include <QDir>

#include "store/file_system.h"

namespace chimora {

namespace {

QString base_folder(const char* variable, const QString& under_home) {
    const QString value = qEnvironmentVariable(variable);
    // A relative one would depend on the folder Chimora happens to be started in.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    // Joined as is, so under_home starts with a slash: with HOME=/home/u and XDG_DATA_HOME=share,
    // the result is /home/u/.local/share.
    return home_folders::home() + under_home;
}

}  // namespace

QString home_folders::home() {
    const QString value = qEnvironmentVariable("HOME");
    if (!value.isEmpty()) {
        return QDir::cleanPath(value);
    }
    if (const QString account = file_system::account_home(); !account.isEmpty()) {
        return account;
    }
    return QDir::homePath();
}

QString home_folders::data_home() {
    return base_folder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString home_folders::config_home() {
    return base_folder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

}  // namespace chimora
