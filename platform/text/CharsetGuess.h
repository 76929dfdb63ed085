// The charset a detector guesses for a text of unknown encoding. The detector (uchardet) is
// opened the first time a guess is asked for, so a program that never reads such a text never
// maps it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace qrv::text {

// The detector's name for the charset of `bytes` ("SHIFT_JIS", "EUC-JP", "WINDOWS-1252", ...),
// in upper case; empty when it has no answer or the detector library cannot be loaded.
QByteArray CharsetGuess(QByteArrayView bytes);

// True once the detector library is loaded in this process.
bool CharsetDetectorLoaded();

}  // namespace qrv::text
