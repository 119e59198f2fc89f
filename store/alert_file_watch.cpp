#include "store/alert_file_watch.h"

#include <QDir>
#include <QFileInfo>

namespace chimora {

namespace {
// A writer's pieces arrive as several events; one look after they have settled is enough, and
// well within the second in which the list is to follow.
constexpr int settle_ms = 150;
}  // namespace

alert_file_watch::alert_file_watch(QString path, QObject* parent)
    : QObject(parent), path_(QFileInfo(path).absoluteFilePath()) {
    settle_.setSingleShot(true);
    settle_.setInterval(settle_ms);
    connect(&settle_, &QTimer::timeout, this, [this] {
        rewatch();
        emit changed();
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &alert_file_watch::on_event);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &alert_file_watch::on_event);
    rewatch();
}

void alert_file_watch::on_event() {
    if (!settle_.isActive()) {
        settle_.start();
    }
}

void alert_file_watch::rewatch() {
    // The nearest folder that exists: the file's own, once it has been made.
    QString folder = QFileInfo(path_).absolutePath();
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder) {
        folder = QFileInfo(folder).path();
    }
    for (const QString& path : watcher_.directories()) {
        if (path != folder) {
            watcher_.removePath(path);
        }
    }
    if (!watcher_.directories().contains(folder)) {
        watcher_.addPath(folder);
    }
    // Watched anew each time: a file replaced by a rename is another file under the same name.
    // A FIFO or device in its place is watched too: its going away is a change.
    if (!watcher_.files().isEmpty()) {
        watcher_.removePaths(watcher_.files());
    }
    if (QFileInfo::exists(path_)) {
        watcher_.addPath(path_);
    }
}

}  // namespace chimora
