#pragma once

#include <QString>
#include <QStringList>

namespace chimora {

// Windows folder names as texts, judged the same on every system so that the choice of where
// Chimora keeps its files on Windows is tested everywhere.
class windows_folder {
  public:
    // A drive and a root (C:\ or C:/) or a share (\\server\share). C:folder and \folder are
    // relative to a current drive or folder and would depend on where Chimora was started.
    static bool is_absolute(const QString& path);
    // The first absolute one, with forward slashes and no trailing one; empty when none is.
    static QString first_absolute(const QStringList& candidates);
};

}  // namespace chimora
