#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace chimora {

// Tells when the alert file may have changed on disk, also by another program while Chimora
// runs. The folder is watched besides the file: editors and sync tools replace a file by
// renaming a new one over it, which a watch on the file alone no longer sees.
class alert_file_watch : public QObject {
    Q_OBJECT
  public:
    explicit alert_file_watch(QString path, QObject* parent = nullptr);

    // Watches the file and its folder as far as they exist now (Chimora's first save creates
    // them).
    void rewatch();

  signals:
    // Shortly after a burst of changes, once.
    void changed();

  private:
    void on_event();

    QString path_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace chimora
