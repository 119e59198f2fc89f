#pragma once

#include <QByteArrayView>
#include <QString>

namespace chimora {

// Text from a file written on Windows in its Western code page: every byte is one character.
// The five bytes the code page leaves undefined stand for the control characters of the same
// number, as Windows itself reads them.
QString decode_windows_1252(QByteArrayView bytes);

}  // namespace chimora
