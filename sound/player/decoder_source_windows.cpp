/*
 * Opens the music as file_ and lends it to the decoder by pointer.
 */
#include <QAudioDecoder>

#include "sound/player/decoder_source.h"

bool decoder_source::attach(QAudioDecoder& decoder, const QString& file) {
    file_.setFileName(file);
    if (!file_.open(QIODevice::ReadOnly)) {
        return false;
    }
    decoder.setSourceDevice(&file_);
    return true;
}
