#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

namespace chimora {

// One music file in chimora-player, started ahead of its moment so that it sounds as soon as it
// is told to. Released (stopped, or never played), it ends the process and deletes itself once
// the process is gone.
class music_process : public QObject {
    Q_OBJECT
  public:
    explicit music_process(const QString& music, QObject* parent = nullptr);
    ~music_process() override;

    const QString& music() const { return music_; }
    bool is_running() const { return process_.state() != QProcess::NotRunning; }

    void play();
    void release();

  signals:
    // The music has ended, failed or been released.
    void finished();

  private:
    QString music_;
    QProcess process_;
};

}  // namespace chimora
