#pragma once

#include <QFile>
#include <QString>

class QAudioDecoder;

// How the decoder is handed the music file. The media frameworks take its URL, except Media
// Foundation (Windows), which is handed a file: URL's path as /C:/... and cannot open it: there
// the decoder reads the open file instead. One source file per system, chosen by CMake.
class decoder_source {
  public:
    // False when the file cannot be opened.
    bool attach(QAudioDecoder& decoder, const QString& file);

  private:
    // What the decoder reads where it is handed the open file; its owner declares this source
    // before the decoder, so that it goes last.
    QFile file_;
};
