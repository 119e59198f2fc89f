#include "store/alert_file_place.h"

#include <QDir>

#include <shlobj.h>
#include <windows.h>

#include "store/windows_folder.h"

namespace chimora {

namespace {

// The user's roaming application data folder as the shell knows it, without APPDATA.
QString shell_roaming_folder() {
    PWSTR path = nullptr;
    QString folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &path) ==
        S_OK) {
        folder = QString::fromWCharArray(path);
    }
    CoTaskMemFree(path);
    return folder;
}

}  // namespace

alert_file_place alert_file_place::for_this_system() {
    // A standard user may not create files in the root of the system drive, where the first
    // version kept the file for everyone: each user's own roaming folder instead.
    const QString roaming =
        windows_folder::first_absolute({qEnvironmentVariable("APPDATA"), shell_roaming_folder(),
                                        QDir::homePath() + QStringLiteral("/AppData/Roaming")});
    return {roaming + QStringLiteral("/Chimora/chimora.ini"), QStringLiteral("C:/chimora.ini")};
}

}  // namespace chimora
