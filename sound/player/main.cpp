// chimora-player: plays one music file for a reminder window, in a process of its own, so that
// the playback machinery (the media framework, the sound server's client, their threads and
// caches) is never loaded into Chimora and leaves with the music.
//
//   chimora-player FILE
//
// Starts decoding FILE at once (the slow part), then waits for a line on standard input: "play"
// starts the sound; "stop", the end of the input, the end of the music or an error ends the
// process. Only a regular file is played.
#include <QAudio>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "sound/player/prepared_music.h"
#include "store/regular_file.h"

namespace {

// The path the media framework is to read: the file as it was opened and found regular, so that
// nothing put in its place afterwards is read instead. Empty when it is not a regular file.
QString opened_music(const QString& path) {
    // Kept open for the life of the process; the framework opens it again through this name.
    static QFile opened;
    if (chimora::regular_file::open(path, opened).result != chimora::regular_file::outcome::read) {
        return {};
    }
    return chimora::regular_file::name_of_opened(opened, path);
}

// Commands are read on a thread of their own: the sound output's start may block while the sound
// server is stalled, and "stop" and the end of the input must end the player all the same.
void read_commands(QObject* context, prepared_music* const* music) {
    QByteArray pending;
    // A line, or as much of a long one as fits.
    for (char buffer[64]; std::fgets(buffer, sizeof buffer, stdin);) {
        pending.append(buffer);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.left(end);
            pending.remove(0, end + 1);
            if (command == "play") {
                // Run by the event loop, which starts once the music is there.
                QMetaObject::invokeMethod(
                    context, [music] { (*music)->play(); }, Qt::QueuedConnection);
            } else if (command == "stop") {
                std::_Exit(0);
            }
        }
    }
    // Nothing is left to flush: the sound server drops the stream with the connection.
    std::_Exit(0);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The backend chatters on its debug channel at every file; Chimora's log is for warnings.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        qWarning("usage: chimora-player FILE");
        return 2;
    }
    // A path as stored may be relative to the folder Chimora runs in, which is this one too;
    // the media framework takes only absolute ones.
    const QString music_path = opened_music(QFileInfo(args[1]).absoluteFilePath());
    if (music_path.isEmpty()) {
        qWarning("chimora-player: %s is not a regular file", qUtf8Printable(args[1]));
        return 1;
    }

    // Listening before the music is made: finding the sound output may already block.
    prepared_music* music = nullptr;
    std::thread(read_commands, &app, &music).detach();
    prepared_music prepared(music_path, QAudio::convertVolume(-6.0f, QAudio::DecibelVolumeScale,
                                                              QAudio::LinearVolumeScale));
    music = &prepared;
    QObject::connect(music, &prepared_music::ended, &app, [] { QCoreApplication::exit(0); });
    QObject::connect(music, &prepared_music::failed, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}
