#include <linux/magic.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <vector>

#include "store/file_system.h"

namespace chimora {

namespace {

qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

qint64 coarse_clock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return nanoseconds(now);
}

file_stamp stamp_of(const struct stat& st) {
    file_stamp stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modified_ns = nanoseconds(st.st_mtim);
    stamp.changed_ns = nanoseconds(st.st_ctim);
    return stamp;
}

// Disks whose times are the kernel's own. A network file system's stat may be a cached answer
// that misses another machine's write, and other kinds may keep coarser times than they tell.
bool local_file_system(const struct statfs& fs) {
    switch (fs.f_type) {
        case EXT4_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case TMPFS_MAGIC:
            return true;
        default:
            return false;
    }
}

// Where every change after a stat shows in the next one, whatever the clock's tick.
bool marks_every_change(const struct statfs& fs) {
    static const bool kernel_marks = [] {
        struct utsname system {};
        return ::uname(&system) == 0 && file_stamp::marks_every_change(system.release);
    }();
    switch (fs.f_type) {
        case EXT4_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
            return kernel_marks;
        default:
            return false;
    }
}

}  // namespace

file_stamp file_system::stamp(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const qint64 before = coarse_clock();
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        return {};
    }
    const qint64 after = coarse_clock();
    file_stamp stamp = stamp_of(st);
    struct statfs fs {};
    stamp.settled =
        ::statfs(native.constData(), &fs) == 0 && local_file_system(fs) &&
        (file_stamp::settles(stamp.changed_ns, before, after) || marks_every_change(fs));
    return stamp;
}

file_stamp file_system::stamp(const QFileDevice& file) {
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0) {
        return {};
    }
    const qint64 after = coarse_clock();
    file_stamp stamp = stamp_of(st);
    struct statfs fs {};
    stamp.settled = ::fstatfs(file.handle(), &fs) == 0 && local_file_system(fs) &&
                    (file_stamp::dated_finely(stamp.changed_ns, after) || marks_every_change(fs));
    return stamp;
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

result<> file_system::write(QFileDevice& file, const QList<QByteArrayView>& parts) {
    std::vector<iovec> left;
    left.reserve(size_t(parts.size()));
    for (const QByteArrayView part : parts) {
        if (!part.isEmpty()) {
            left.push_back({const_cast<char*>(part.data()), size_t(part.size())});
        }
    }
    for (size_t at = 0; at < left.size();) {
        const int count = int(std::min(left.size() - at, size_t(IOV_MAX)));
        ssize_t wrote = ::writev(file.handle(), &left[at], count);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return failure{qt_error_string(wrote < 0 ? errno : EIO)};
        }
        // On past what was written, whole parts and the start of the next.
        for (; at < left.size() && size_t(wrote) >= left[at].iov_len; ++at) {
            wrote -= ssize_t(left[at].iov_len);
        }
        if (wrote > 0) {
            left[at].iov_base = static_cast<char*>(left[at].iov_base) + wrote;
            left[at].iov_len -= size_t(wrote);
        }
    }
    return {};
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
