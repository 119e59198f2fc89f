// chimora-player: plays one music file for a reminder window, in a process of its own, so that
// the playback machinery (the media framework, the sound server's client, their threads and
// caches) is never loaded into Chimora and leaves with the music.
//
//   chimora-player FILE
//
// Sets up the media framework and the sound output at once (the slow part), then waits for a
// line on standard input: "play" opens FILE and starts it; "stop", the end of the input, the
// end of the music or an error ends the process.
#include <unistd.h>

#include <QAudio>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int end_grace_ms = 200;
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

    QMediaPlayer player;
    QAudioOutput output;
    output.setVolume(
        QAudio::convertVolume(-6.0f, QAudio::DecibelVolumeScale, QAudio::LinearVolumeScale));
    player.setAudioOutput(&output);
    player.setLoops(1);
    // Queued: a file that cannot be read is reported from inside setSource(), within the slot
    // that reads the commands.
    QObject::connect(
        &player, &QMediaPlayer::errorOccurred, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    QObject::connect(
        &player, &QMediaPlayer::mediaStatusChanged, &app,
        [](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) {
                QCoreApplication::exit(0);
            } else if (status == QMediaPlayer::EndOfMedia) {
                // The sound server still holds the last moment of the music.
                QTimer::singleShot(end_grace_ms, [] { QCoreApplication::exit(0); });
            }
        },
        Qt::QueuedConnection);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.left(end);
            pending.remove(0, end + 1);
            if (command == "play") {
                // Opened only now: a GStreamer pipeline left prerolled for a few seconds plays
                // nothing once started.
                player.setSource(QUrl::fromLocalFile(args[1]));
                player.play();
            } else if (command == "stop") {
                QCoreApplication::exit(0);
            }
        }
    });

    return app.exec();
}
