/*
 * Opens a path on Unix only when it is a regular file: stat judges the path before the open, fstat
 * the descriptor after it, so the second look is at the very file that will be read. Until the
 * QFile takes the descriptor over, each failure closes it by hand.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>

#include "store/regular_file.h"

namespace chimora {

namespace {

QString not_regular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("chimora::regular_file", "It is a folder, not a file.");
    }
    return QCoreApplication::translate("chimora::regular_file",
                                       "It is not a regular file (a pipe, a socket or a device).");
}

}  // namespace

regular_file::contents regular_file::open(const QString& path, QFile& file) {
    const QByteArray native = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can already do something.
    struct stat before {};
    if (::stat(native.constData(), &before) != 0) {
        if (errno == ENOENT) {
            return {outcome::missing, {}, {}};
        }
        return refused(qt_error_string(errno));
    }
    if (!S_ISREG(before.st_mode)) {
        return refused(not_regular(before.st_mode));
    }
    // Non-blocking: should a FIFO take the file's place after the look, the open does not wait.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // The file went away between the look and the open: missing, not an error.
        if (errno == ENOENT) {
            return {outcome::missing, {}, {}};
        }
        return refused(qt_error_string(errno));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        // Taken before close(), which may change errno.
        const QString why = qt_error_string(errno);
        ::close(fd);
        return refused(why);
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return refused(not_regular(opened.st_mode));
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(file.errorString());
    }
    return {outcome::read, {}, {}};
}

QString regular_file::name_of_opened(const QFile& file, const QString&) {
    // Good only while file is open: after that the number may belong to another file.
    return QStringLiteral("/proc/self/fd/%1").arg(file.handle());
}

}  // namespace chimora
