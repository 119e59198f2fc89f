#pragma once

#include <QByteArray>
#include <QString>

namespace chimora {

// Reads a whole file, but only a regular file of a sane size. A FIFO, socket or device in its
// place is refused without waiting for a writer, and nothing can make a read fill the memory.
// Anything Chimora reads from outside (the alert file, the autostart entry) goes through here.
class regular_file {
  public:
    enum class outcome { read, missing, refused };

    struct contents {
        outcome result = outcome::missing;
        QByteArray bytes;
        // Why it was refused, in words for the user.
        QString error;
    };

    // Far above the largest table Chimora writes (a few MB), far below what would hurt.
    static constexpr qint64 default_cap = qint64(64) << 20;

    static contents read(const QString& path, qint64 cap = default_cap);
};

}  // namespace chimora
