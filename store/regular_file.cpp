/*
 * Loads a whole file into memory and reports the outcome as a value: the bytes, missing, or
 * refused with a sentence for the user. On Unix the type is checked by path before the open, then
 * type and size are checked on the open descriptor, so that these checks and the read concern one
 * and the same file. The cap is held against the reported size first and against the bytes as they
 * arrive. Elsewhere QFileInfo and QFile take the same steps.
 */
#include "store/regular_file.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <QFileInfo>
#endif

namespace chimora {

namespace {

regular_file::contents refused(QString why) {
    return {regular_file::outcome::refused, {}, std::move(why)};
}

// The shift by 20 turns bytes into whole MiB, rounding down: the default cap of 64 << 20 reads as
// 64.
QString too_large(qint64 cap) {
    return QStringLiteral("It is larger than %1 MiB.").arg(cap >> 20);
}

#ifdef Q_OS_UNIX

QString not_regular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QStringLiteral("It is a folder, not a file.");
    }
    return QStringLiteral("It is not a regular file (a pipe, a socket or a device).");
}

// Closes on every way out.
class descriptor {
  public:
    explicit descriptor(int fd) : fd_(fd) {}
    // A copy would close the same descriptor number a second time.
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

#endif

}  // namespace

regular_file::contents regular_file::read(const QString& path, qint64 cap) {
#ifdef Q_OS_UNIX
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
    const descriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        // The file can vanish between the look and the open, which is still missing, not refused.
        if (errno == ENOENT) {
            return {outcome::missing, {}, {}};
        }
        return refused(qt_error_string(errno));
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        return refused(qt_error_string(errno));
    }
    if (!S_ISREG(opened.st_mode)) {
        return refused(not_regular(opened.st_mode));
    }
    if (opened.st_size > cap) {
        return refused(too_large(cap));
    }
    QByteArray bytes;
    // Saves regrowing; the loop still reads to the end of the file, whatever size was reported.
    bytes.reserve(qsizetype(opened.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            // A signal came before any data did, so nothing is lost by asking again.
            if (errno == EINTR) {
                continue;
            }
            return refused(qt_error_string(errno));
        }
        if (got == 0) {
            break;
        }
        // It may grow while it is read.
        if (bytes.size() + got > cap) {
            return refused(too_large(cap));
        }
        bytes.append(chunk, qsizetype(got));
    }
    return {outcome::read, std::move(bytes), {}};
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return {outcome::missing, {}, {}};
    }
    if (info.isDir()) {
        return refused(QStringLiteral("It is a folder, not a file."));
    }
    if (!info.isFile()) {
        return refused(QStringLiteral("It is not a regular file."));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(file.errorString());
    }
    if (file.size() > cap) {
        return refused(too_large(cap));
    }
    // Asks for one byte beyond the cap, so that a file grown since size() shows as too large
    // instead of being cut short.
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap) {
        return refused(too_large(cap));
    }
    if (file.error() != QFileDevice::NoError) {
        return refused(file.errorString());
    }
    return {outcome::read, std::move(bytes), {}};
#endif
}

}  // namespace chimora
