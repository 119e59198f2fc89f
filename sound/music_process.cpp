#include "sound/music_process.h"

#include <QTimer>

#include "sound/tie_to_chimora.h"

namespace chimora {

namespace {
// A player that does not end when told to is not waited for any longer.
constexpr int stop_grace_ms = 2000;
}  // namespace

music_process::music_process(const QString& program, const QString& music, QObject* keeper)
    : QObject(keeper), music_(music), keeper_(keeper) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    tie_to_chimora(process_);
    connect(&process_, &QProcess::finished, this, &music_process::finished);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            emit finished();
        }
    });
    process_.start(program, {music_});
}

music_process::~music_process() {
    // Ended without a word: whoever listens to finished() may be going away with this (the
    // window that owns it), and QProcess would report the end from its own destructor.
    disconnect(&process_, nullptr, this, nullptr);
    kill();
}

void music_process::play() {
    process_.write("play\n");
}

void music_process::kill() {
    if (is_running()) {
        process_.kill();
        process_.waitForFinished(stop_grace_ms);
    }
}

void music_process::release() {
    // Outlives its window: held by the keeper until the process has ended.
    setParent(keeper_);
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
