// Millisecond texts of the seek commands the controller sends to the MIDI, WAVE and AVI devices.
#pragma once

#include <QString>
#include <cmath>

namespace qrv::player {

// A position in milliseconds as a plain decimal text (the device rounds it).
inline QString MsText(double ms) { return QString::number(ms, 'f', 3); }

// The whole milliseconds below `ms`, as a single-precision number: the MIDI device's form.
inline QString MidiMsText(double ms) {
  return QString::number(static_cast<qint64>(static_cast<float>(std::floor(ms))));
}

}  // namespace qrv::player
