#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace chimora {

// Reads a whole file, but only a regular file of a sane size. A FIFO, socket or device in its
// place is refused without waiting for a writer, and nothing can make a read fill the memory.
// Anything Chimora reads or plays from outside (the alert file, the autostart entry, the music)
// is opened through here. The opening is the system's: regular_file_unix.cpp,
// regular_file_windows.cpp.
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

    // Opens path for reading, unbuffered, only when it is a regular file: judged on the file
    // opened as well as on the path, so that nothing swapped in between is read. The result is
    // `read` (and no bytes) when file is open.
    static contents open(const QString& path, QFile& file);
    // A name through which the file opened is read again, not what may have taken its place
    // since: the open descriptor where the system names one, else its path.
    static QString name_of_opened(const QFile& file, const QString& path);

  private:
    static contents refused(QString why);
};

}  // namespace chimora
