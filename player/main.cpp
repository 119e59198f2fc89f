// chimora-player: plays one music file for a reminder window, in a process of its own, so that
// the playback machinery (the media framework, the sound server's client, their threads and
// caches) is never loaded into Chimora and leaves with the music.
//
//   chimora-player FILE
//
// Starts decoding FILE at once (the slow part), then waits for a line on standard input: "play"
// starts the sound; "stop", the end of the input, the end of the music or an error ends the
// process.
#include <unistd.h>

#include <QAudio>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include "player/prepared_music.h"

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
    prepared_music music(
        QFileInfo(args[1]).absoluteFilePath(),
        QAudio::convertVolume(-6.0f, QAudio::DecibelVolumeScale, QAudio::LinearVolumeScale));
    QObject::connect(&music, &prepared_music::ended, &app, [] { QCoreApplication::exit(0); });
    QObject::connect(&music, &prepared_music::failed, &app, [] { QCoreApplication::exit(1); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            music.stop();
            QCoreApplication::exit(0);
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.left(end);
            pending.remove(0, end + 1);
            if (command == "play") {
                music.play();
            } else if (command == "stop") {
                music.stop();
                QCoreApplication::exit(0);
            }
        }
    });

    return app.exec();
}
