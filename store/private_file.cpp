#include "store/private_file.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/private_folders.h"
#include "store/regular_file.h"

namespace chimora {

QByteArray private_file::stamp(const QString& path) {
#ifdef Q_OS_UNIX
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
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    return QByteArray::number(info.size()) + ' ' +
           QByteArray::number(info.lastModified().toMSecsSinceEpoch());
#endif
}

bool private_file::replace(const QString& path, const QByteArray& bytes, QString& error) {
    const QFileInfo info(path);
    if (!make_private_folders(info.absolutePath())) {
        error = QStringLiteral("The folder %1 could not be created.").arg(info.absolutePath());
        return false;
    }
    const bool created = !info.exists();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    if (created && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
#else
    (void)created;
#endif
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
#ifdef Q_OS_UNIX
    // QSaveFile renames the new file into place without syncing it; after a power cut some file
    // systems would then show the name with no data. A full disk may also show only here.
    if (::fsync(file.handle()) != 0) {
        error = qt_error_string(errno);
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

std::optional<QString> private_file::keep_copy(const QString& path, const QByteArray& bytes,
                                               const QString& reason, QString& error) {
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    // One copy of the same bytes is enough: a run that ends before it saves would otherwise add
    // another at every start.
    for (const QFileInfo& earlier :
         folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        if (earlier.size() != bytes.size()) {
            continue;
        }
        const regular_file::contents copy = regular_file::read(earlier.filePath());
        if (copy.result == regular_file::outcome::read && copy.bytes == bytes) {
            return earlier.filePath();
        }
    }
    const QString stem = prefix + reason + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int k = 1; k < 1000; ++k) {
        const QString name = k == 1 ? stem : stem + QLatin1Char('-') + QString::number(k);
        QFile copy(folder.filePath(name));
        // NewOnly: an earlier copy is never overwritten.
#ifdef Q_OS_UNIX
        const bool opened = copy.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#else
        const bool opened = copy.open(QIODevice::WriteOnly | QIODevice::NewOnly);
#endif
        if (!opened) {
            if (copy.exists()) {
                continue;
            }
            error = QStringLiteral("No copy of it could be kept: %1").arg(copy.errorString());
            return std::nullopt;
        }
        bool written = copy.write(bytes) == bytes.size() && copy.flush();
#ifdef Q_OS_UNIX
        written = written && ::fsync(copy.handle()) == 0;
#endif
        if (!written) {
            error = QStringLiteral("No copy of it could be kept: %1").arg(copy.errorString());
            copy.close();
            copy.remove();
            return std::nullopt;
        }
        return copy.fileName();
    }
    error = QStringLiteral("No copy of it could be kept: too many copies.");
    return std::nullopt;
}

}  // namespace chimora
