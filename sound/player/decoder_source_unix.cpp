/*
 * Passes the decoder a file URL, leaving file_ unopened.
 */
#include <QAudioDecoder>
#include <QUrl>

#include "sound/player/decoder_source.h"

bool decoder_source::attach(QAudioDecoder& decoder, const QString& file) {
    decoder.setSource(QUrl::fromLocalFile(file));
    return true;
}
