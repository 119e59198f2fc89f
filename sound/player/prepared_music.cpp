#include "sound/player/prepared_music.h"

#include <QMediaDevices>

#include <algorithm>

namespace {
// Decoded ahead of the output: enough to ride out a busy moment, little enough to stay small
// for a long piece (the decoder waits while its own few buffers are unread).
constexpr qint64 read_ahead_us = 1'000'000;
constexpr int feed_interval_ms = 20;
// The sound server still holds the last moment of the music when the output has taken it all.
constexpr int end_grace_ms = 200;
}  // namespace

prepared_music::prepared_music(const QString& file, float volume, QObject* parent)
    : QObject(parent), volume_(volume) {
    feed_timer_.setInterval(feed_interval_ms);
    connect(&feed_timer_, &QTimer::timeout, this, &prepared_music::feed);
    connect(&decoder_, &QAudioDecoder::bufferReady, this, &prepared_music::feed);
    connect(&decoder_, &QAudioDecoder::finished, this, [this] {
        decoded_ = true;
        feed();
    });
    // Queued: a file that cannot be read may be reported from inside start().
    connect(
        &decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
        [this] { emit failed(); }, Qt::QueuedConnection);
    // Decoded straight into what the sound server plays: left to itself the decoder hands out
    // the file's own sample format, and refuses those it has no name for (24-bit FLAC).
    QAudioFormat wanted = QMediaDevices::defaultAudioOutput().preferredFormat();
    wanted.setSampleFormat(QAudioFormat::Float);
    decoder_.setAudioFormat(wanted);
    if (!source_.attach(decoder_, file)) {
        QMetaObject::invokeMethod(this, &prepared_music::failed, Qt::QueuedConnection);
        return;
    }
    decoder_.start();
}

void prepared_music::play() {
    play_asked_ = true;
    feed();
}

void prepared_music::take_decoded() {
    while (decoder_.bufferAvailable() &&
           (!format_.isValid() || pending_.size() < format_.bytesForDuration(read_ahead_us))) {
        const QAudioBuffer buffer = decoder_.read();
        if (!buffer.isValid()) {
            break;
        }
        if (!format_.isValid()) {
            format_ = buffer.format();
        }
        pending_.append(buffer.constData<char>(), buffer.byteCount());
    }
    if (play_asked_ && !output_ && format_.isValid()) {
        open_output();
    }
}

void prepared_music::open_output() {
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format_);
    sink_->setVolume(volume_);
    output_ = sink_->start();
    if (!output_ || sink_->error() != QAudio::NoError) {
        emit failed();
        return;
    }
    feed_timer_.start();
}

bool prepared_music::all_written() const {
    return decoded_ && !decoder_.bufferAvailable() && pending_.isEmpty();
}

void prepared_music::feed() {
    if (ending_) {
        return;
    }
    take_decoded();
    if (!play_asked_) {
        return;
    }
    if (!output_) {
        // A file that holds no sound at all has nothing to wait for.
        if (decoded_ && !format_.isValid()) {
            ending_ = true;
            emit ended();
        }
        return;
    }
    const int frame = std::max(format_.bytesPerFrame(), 1);
    while (!pending_.isEmpty()) {
        qint64 room = std::min<qint64>(pending_.size(), sink_->bytesFree());
        room -= room % frame;
        const qint64 written = room > 0 ? output_->write(pending_.constData(), room) : 0;
        if (written <= 0) {
            break;
        }
        pending_.remove(0, written);
        take_decoded();
    }
    if (all_written()) {
        ending_ = true;
        feed_timer_.stop();
        const qint64 held = sink_->bufferSize() - sink_->bytesFree();
        const int left_ms =
            static_cast<int>(format_.durationForBytes(std::max<qint64>(held, 0)) / 1000);
        QTimer::singleShot(left_ms + end_grace_ms, this, &prepared_music::ended);
    }
}
