#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

namespace chimora {

// One music file in chimora-player, started ahead of its moment so that it sounds as soon as it
// is told to. Released (stopped, or never played), it ends the process and goes back to its
// keeper, which holds it until the process is gone. The process dies with Chimora.
class music_process : public QObject {
    Q_OBJECT
  public:
    // program: the player's path; keeper: who holds the process once it is released.
    music_process(const QString& program, const QString& music, QObject* keeper);
    ~music_process() override;

    const QString& music() const { return music_; }
    bool is_running() const { return process_.state() != QProcess::NotRunning; }
    qint64 process_id() const { return process_.processId(); }

    void play();
    void release();
    // Ends the process at once and waits for it.
    void kill();

  signals:
    // The music has ended, failed or been released.
    void finished();

  private:
    QString music_;
    QPointer<QObject> keeper_;
    QProcess process_;
};

}  // namespace chimora
