#include "windows/music_process.h"

#include <QCoreApplication>
#include <QTimer>

namespace chimora {

namespace {
// A player that does not end when told to is not waited for any longer.
constexpr int stop_grace_ms = 2000;
}  // namespace

music_process::music_process(const QString& music, QObject* parent)
    : QObject(parent), music_(music) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    connect(&process_, &QProcess::finished, this, &music_process::finished);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            emit finished();
        }
    });
    process_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/chimora-player"),
                   {music_});
}

music_process::~music_process() {
    // Ended without a word: whoever listens to finished() may be going away with this (the
    // window that owns it), and QProcess would report the end from its own destructor.
    disconnect(&process_, nullptr, this, nullptr);
    if (is_running()) {
        process_.kill();
        process_.waitForFinished(stop_grace_ms);
    }
}

void music_process::play() {
    process_.write("play\n");
}

void music_process::release() {
    // Outlives its window: the process is waited for here, not in a destructor.
    setParent(nullptr);
    disconnect(&process_, nullptr, this, nullptr);
    if (!is_running()) {
        deleteLater();
        return;
    }
    connect(&process_, &QProcess::finished, this, &QObject::deleteLater);
    process_.write("stop\n");
    process_.closeWriteChannel();
    QTimer::singleShot(stop_grace_ms, this, [this] { process_.kill(); });
}

}  // namespace chimora
