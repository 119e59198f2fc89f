#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>

namespace chimora {

class music_process;

// Every music player Chimora starts: those made ready for alerts about to come due, those a
// reminder window plays, and those released and still ending. It holds each until its process
// has ended, and ends those still running when it is told to or goes.
class player_pool : public QObject {
    Q_OBJECT
  public:
    // Alerts that come due together are shown one after the other: players for the first few
    // are enough.
    static constexpr qsizetype most_prepared = 2;

    // program: the path of chimora-player. life: how long a player made ready and not taken
    // (its alert deleted, or shown late behind another) is kept.
    explicit player_pool(QString program = {},
                         std::chrono::milliseconds life = std::chrono::seconds(5),
                         QObject* parent = nullptr);
    ~player_pool() override;

    void set_program(const QString& program) { program_ = program; }

    // Only a regular file that can be opened for reading reaches a player: a folder, a device,
    // a URL plays nothing, and a named pipe is never waited on. Decided on the opened file.
    static bool is_playable(const QString& music);

    // Starts a player for music ahead of its alert, unless one is ready for it already or
    // enough are.
    void prepare(const QString& music);
    // The player made ready for music, or a new one; null when music is not playable. owner
    // holds it until it releases it.
    music_process* take(const QString& music, QObject* owner);

    qsizetype prepared() const;
    // Players whose process still runs, prepared, playing or ending.
    qsizetype running() const;
    // Kills every player still running.
    void end_all();

  private:
    QString program_;
    std::chrono::milliseconds life_;
    music_process* start(const QString& path);

    QList<QPointer<music_process>> prepared_;
    QList<QPointer<music_process>> started_;
};

}  // namespace chimora
