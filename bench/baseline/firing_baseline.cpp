// The firing baseline: the same tray icon, and at each second given on the command line (seconds
// since the epoch) a plain window is mapped and the music file played through a player made on
// the spot, as directly as Qt allows: one precise timer aimed at the second, nothing else.
// The window and its player go 1.5 s later.
//
//   firing_baseline MUSIC SECOND...
#include <QApplication>
#include <QAudio>
#include <QAudioOutput>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMediaPlayer>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>

namespace {

void fire(const QString& music) {
    auto* window = new QLabel(QStringLiteral("baseline reminder"));
    window->setWindowTitle(QStringLiteral("baseline reminder"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->resize(328, 139);
    auto* player = new QMediaPlayer(window);
    auto* output = new QAudioOutput(player);
    output->setVolume(
        QAudio::convertVolume(-6.0f, QAudio::DecibelVolumeScale, QAudio::LinearVolumeScale));
    player->setAudioOutput(output);
    player->setSource(QUrl::fromLocalFile(music));
    player->play();
    window->show();
    QTimer::singleShot(1500, window, &QWidget::close);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        qWarning("usage: firing_baseline MUSIC SECOND...");
        return 2;
    }
    const QString music = args[1];

    QPixmap pixmap(24, 24);
    pixmap.fill(QColor(0xd4, 0xa0, 0x17));
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.show();

    for (qsizetype k = 2; k < args.size(); ++k) {
        const qint64 due_ms = args[k].toLongLong() * 1000;
        auto* timer = new QTimer(&app);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [music] { fire(music); });
        timer->start(int(due_ms - QDateTime::currentMSecsSinceEpoch()));
    }
    return app.exec();
}
