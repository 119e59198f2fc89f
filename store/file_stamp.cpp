#include "store/file_stamp.h"

#include <cstdio>

namespace chimora {

bool file_stamp::same_as(const file_stamp& other) const {
    return same_data_as(other) && changed_ns == other.changed_ns;
}

bool file_stamp::same_data_as(const file_stamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modified_ns == other.modified_ns;
}

bool file_stamp::dated_finely(qint64 changed_ns, qint64 clock_after_ns) {
    return changed_ns > clock_after_ns;
}

bool file_stamp::settles(qint64 changed_ns, qint64 clock_before_ns, qint64 clock_after_ns) {
    if (dated_finely(changed_ns, clock_after_ns)) {
        return true;
    }
    // A tick of the coarse clock, cut to what the file system keeps, which the trailing zeros
    // tell; whole seconds may be FAT's two. A change within the same step would keep it.
    constexpr qint64 second = 1'000'000'000;
    const qint64 nanos = (changed_ns % second + second) % second;
    qint64 step = 1;
    if (nanos == 0) {
        step = 2 * second;
    } else {
        while (nanos % (step * 10) == 0) {
            step *= 10;
        }
    }
    return changed_ns <= clock_before_ns - step;
}

bool file_stamp::marks_every_change(const char* release) {
    int major = 0;
    int minor = 0;
    if (std::sscanf(release, "%d.%d", &major, &minor) != 2) {
        return false;
    }
    return major > 6 || (major == 6 && minor >= 13);
}

}  // namespace chimora
