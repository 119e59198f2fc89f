#pragma once

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include "sound/player/decoder_source.h"

// One music file decoded ahead of its moment, so that play() only has to hand the first samples
// to the sound server. The media framework's player opens its output as a live stream behind a
// fifth of a second of latency; writing decoded samples to a sound output of our own starts
// them within a few milliseconds.
class prepared_music : public QObject {
    Q_OBJECT
  public:
    prepared_music(const QString& file, float volume, QObject* parent = nullptr);

    void play();

  signals:
    // The music has been heard to its end.
    void ended();
    // The file cannot be decoded or the sound output cannot be opened.
    void failed();

  private:
    void take_decoded();
    void feed();
    void open_output();
    bool all_written() const;

    // Declared first, gone last.
    decoder_source source_;
    QAudioDecoder decoder_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* output_ = nullptr;
    QAudioFormat format_;
    float volume_;
    QByteArray pending_;
    bool decoded_ = false;
    bool play_asked_ = false;
    bool ending_ = false;
    QTimer feed_timer_;
};
