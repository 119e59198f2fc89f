#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "store/file_system.h"

namespace chimora {

QByteArray file_system::stamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return QByteArray::number(qulonglong(st.st_dev)) + ' ' +
           QByteArray::number(qulonglong(st.st_ino)) + ' ' +
           QByteArray::number(qlonglong(st.st_size)) + ' ' +
           QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}

bool file_system::make_private_folder(const QString& path) {
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

bool file_system::make_private(QFileDevice& file) {
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool file_system::open_new_private(QFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

result<> file_system::sync(QFileDevice& file) {
    // QSaveFile renames the new file into place without syncing it; after a power cut some file
    // systems would then show the name with no data. A full disk may also show only here.
    if (::fsync(file.handle()) != 0) {
        return failure{qt_error_string(errno)};
    }
    return {};
}

QString file_system::account_home() {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
        return QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    }
    return {};
}

}  // namespace chimora
