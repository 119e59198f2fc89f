/*
 * Starts music processes ahead of time or on demand and follows them by weak pointers in two
 * lists. prepare() and take() both go through start(), which enters the player in started_;
 * prepare() also puts it in prepared_, from which take() or a timer removes it. A taken player
 * stays in started_, so running() and end_all() still reach it under its new owner.
 */
#include "sound/player_pool.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "sound/music_process.h"
#include "store/regular_file.h"

namespace chimora {

player_pool::player_pool(QString program, std::chrono::milliseconds life, QObject* parent)
    : QObject(parent), program_(std::move(program)), life_(life) {}

player_pool::~player_pool() {
    end_all();
}

bool player_pool::is_playable(const QString& music) {
    if (music.isEmpty()) {
        return false;
    }
    QFile file;
    return regular_file::open(music, file).result == regular_file::outcome::read;
}

void player_pool::prepare(const QString& music) {
    if (!is_playable(music)) {
        return;
    }
    const QString path = QFileInfo(music).absoluteFilePath();
    // Players already gone must not count against most_prepared, and the loop below uses its
    // pointers unchecked.
    prepared_.removeAll(nullptr);
    for (const QPointer<music_process>& ready : prepared_) {
        if (ready->music() == path) {
            return;
        }
    }
    if (prepared_.size() >= most_prepared) {
        return;
    }
    QPointer<music_process> ready = start(path);
    prepared_.append(ready);
    // Being still in prepared_ is what marks a player as not taken: with a life of 5 s, one taken
    // after 2 s is no longer in the list, and the timer leaves it alone.
    QTimer::singleShot(life_, this, [this, ready] {
        if (ready && prepared_.removeAll(ready) > 0) {
            ready->release();
        }
    });
}

music_process* player_pool::take(const QString& music, QObject* owner) {
    if (!is_playable(music)) {
        return nullptr;
    }
    const QString path = QFileInfo(music).absoluteFilePath();
    music_process* player = nullptr;
    for (qsizetype k = 0; k < prepared_.size(); ++k) {
        music_process* ready = prepared_[k];
        if (ready && ready->music() == path) {
            prepared_.removeAt(k);
            player = ready;
            break;
        }
    }
    if (player && !player->is_running()) {
        // It failed to start or to load: one more try.
        player->release();
        player = nullptr;
    }
    if (!player) {
        player = start(path);
    }
    // Until here the pool was the parent; from now on the player goes with its owner unless
    // released first.
    player->setParent(owner);
    return player;
}

music_process* player_pool::start(const QString& path) {
    // Drops the null entries of deleted players, so that the list does not grow with every start.
    started_.removeAll(nullptr);
    auto* player = new music_process(program_, path, this);
    started_.append(player);
    return player;
}

qsizetype player_pool::prepared() const {
    qsizetype count = 0;
    for (const QPointer<music_process>& ready : prepared_) {
        count += ready ? 1 : 0;
    }
    return count;
}

qsizetype player_pool::running() const {
    qsizetype count = 0;
    for (const QPointer<music_process>& player : started_) {
        count += player && player->is_running() ? 1 : 0;
    }
    return count;
}

void player_pool::end_all() {
    for (const QPointer<music_process>& player : started_) {
        if (player) {
            player->kill();
        }
    }
}

}  // namespace chimora
