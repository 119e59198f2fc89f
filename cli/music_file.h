#pragma once

#include <QCoreApplication>
#include <QString>

namespace chimora {

// The music file an alert names on the command line: checked where it is named and again by the
// running Chimora that stores it.
class music_file {
    Q_DECLARE_TR_FUNCTIONS(music_file)
  public:
    // Empty when `path` is an absolute path to a regular file this user can read, and one that
    // the alert file can hold on one line; otherwise what is wrong with it.
    static QString problem(const QString& path);
};

}  // namespace chimora
