// File names as the file system holds them (bytes) and as text, without loss in either
// direction, also for names that are not valid UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace qrv::text {

// The text of a file name's bytes: valid UTF-8 decodes as usual; each byte of a sequence that is
// not valid UTF-8 becomes the lone low surrogate U+DC00 + byte (U+DC80 to U+DCFF), which valid
// UTF-8 can never produce, so the text names exactly those bytes.
QString PathFromNative(QByteArrayView bytes);

// The bytes of a file name's text: the inverse of PathFromNative (a lone surrogate it did not
// make becomes U+FFFD).
QByteArray NativePath(QStringView path);

}  // namespace qrv::text
